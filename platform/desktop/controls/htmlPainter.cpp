/*
 * Measures and draws a page for litehtml, with Pango shaping the text and Cairo painting it. While
 * laying out, litehtml asks for fonts, splits text into words and measures words and pictures;
 * while painting, it hands back the same font handles together with a target, which is the address
 * of a Cairo context. Each drawing method wraps that target in a Brush, which applies the clips
 * set so far and restores the context afterwards. Pictures are decoded by SDL_image into Cairo
 * surfaces.
 */
#include "platform/desktop/controls/htmlPainter.hpp"

#include <SDL_image.h>

#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

namespace vemdrel {

namespace {

using litehtml::position;
using litehtml::uint_ptr;

constexpr const char* kSans = "Noto Sans,Noto Sans CJK TC,Noto Sans Thai,sans-serif";

void setColor(cairo_t* cairo, const litehtml::web_color& color) {
    cairo_set_source_rgba(cairo, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
}

// Traces the outline of the box, moved inwards by inset. The centre of each corner's arc lies one
// corner radius in from the edges, and the arc is smaller by the inset: a radius of 8 with an
// inset of 1 gives an arc of 7. A square corner becomes an arc of 0 at the inset point. Only the
// horizontal radii are read, so corners are circular.
void traceBox(cairo_t* cairo, const position& box, const litehtml::border_radiuses& radii, double inset = 0) {
    constexpr double kQuarter = std::numbers::pi / 2;
    // std::clamp needs an upper bound no lower than the lower one, which a box thinner than twice
    // the inset would break.
    const double limit = std::max(std::min(box.width, box.height) / 2.0, inset);
    const auto corner = [&](int quarter, double x, double y, double radius) {
        const double reach = std::clamp(radius, inset, limit);
        cairo_arc(cairo, x + (x == box.x ? reach : -reach), y + (y == box.y ? reach : -reach), reach - inset,
                  quarter * kQuarter, (quarter + 1) * kQuarter);
    };
    cairo_new_path(cairo);
    // With y pointing down, Cairo's angles run clockwise, so quarter 2, from 180 to 270 degrees,
    // is the top left. cairo_arc joins each corner to the last with a straight line.
    corner(2, box.left(), box.top(), radii.top_left_x);
    corner(3, box.right(), box.top(), radii.top_right_x);
    corner(0, box.right(), box.bottom(), radii.bottom_right_x);
    corner(1, box.left(), box.bottom(), radii.bottom_left_x);
    cairo_close_path(cairo);
}

bool isDrawn(const litehtml::border& border) {
    // The styles none and hidden come first in litehtml's list, so a greater value is a visible
    // line.
    return border.width > 0 && border.style > litehtml::border_style_hidden;
}

} // namespace

// Gives null when the bytes cannot be decoded or Cairo cannot make a surface of that size.
Surface decodePicture(const std::string& bytes) {
    using Pixels = Owned<SDL_Surface, SDL_FreeSurface>;
    const Pixels decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    const Pixels argb(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!argb) return nullptr;

    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h));
    // Cairo reports a failed creation through the surface's status, not with a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    // Cairo's ARGB32 holds colours already multiplied by alpha, while the decoded ones are not:
    // half-transparent white, 80FFFFFF, becomes 80808080.
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(surface.get()),
                         cairo_image_surface_get_stride(surface.get()));
    // Cairo has to be told when pixels are written without it.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

struct HtmlPainter::Font {
    Owned<PangoFontDescription, pango_font_description_free> description{pango_font_description_new()};
    int ascent = 0;
    bool isUnderlined = false;
    /// Scrolling draws the same words again every frame, so each is shaped once.
    std::map<std::string, Owned<PangoLayout, g_object_unref>> words;
};

/// The Cairo context for one piece of drawing, clipped as the page asks.
class HtmlPainter::Brush {
public:
    // Each clip narrows the ones before, so drawing is held to where they all overlap. The clip is
    // part of the saved state, so the destructor takes it away again together with the colour and
    // any scaling.
    Brush(uint_ptr target, const std::vector<Clip>& clips) : cairo(std::bit_cast<cairo_t*>(target)) {
        cairo_save(cairo);
        for (const Clip& clip : clips) {
            traceBox(cairo, clip.place, clip.radii);
            cairo_clip(cairo);
        }
        cairo_new_path(cairo);
    }
    ~Brush() { cairo_restore(cairo); }
    // A copy would restore the same context twice.
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;

    operator cairo_t*() const { return cairo; }

private:
    cairo_t* cairo;
};

HtmlPainter::HtmlPainter() : pango(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    // Unhinted, so that a word measured at one density fits at any other.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango.get(), options.get());
    pango_context_set_round_glyph_positions(pango.get(), FALSE);
    // Without a language set here, Pango would take the system's, and line breaks could differ
    // between computers.
    pango_context_set_language(pango.get(), pango_language_from_string("en"));
}

// Defined here because Font is a complete type only in this file.
HtmlPainter::~HtmlPainter() = default;

uint_ptr HtmlPainter::create_font(const char* families, int size, int weight, litehtml::font_style style,
                                  unsigned decoration, litehtml::font_metrics* metrics) {
    // A style sheet can ask for any size; this keeps it positive and the glyphs within reason.
    size = std::clamp(size, 1, 400);
    Font& font = *fonts.emplace_back(std::make_unique<Font>());
    font.ascent = static_cast<int>(std::lround(size * 1.05));
    font.isUnderlined = decoration & litehtml::font_decoration_underline;

    PangoFontDescription* description = font.description.get();
    const bool isMonospaced = std::string_view(families).find("monospace") != std::string_view::npos;
    pango_font_description_set_family(description, isMonospaced ? "monospace" : kSans);
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    if (weight >= 600) pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
    if (style == litehtml::fontStyleItalic) pango_font_description_set_style(description, PANGO_STYLE_ITALIC);

    // The metrics come from the size alone, so lines are equally high whichever font is found:
    // size 16 gives an ascent of 17, a descent of 5 and a height of 22.
    metrics->ascent = font.ascent;
    metrics->descent = static_cast<int>(std::lround(size * 0.3));
    metrics->height = metrics->ascent + metrics->descent;
    metrics->x_height = size / 2;
    // Spaces need drawing only to carry an underline on from word to word.
    metrics->draw_spaces = font.isUnderlined;
    // The handle is the font's index plus one, so it is never 0; layout and draw_text subtract the
    // one again.
    return fonts.size();
}

PangoLayout* HtmlPainter::layout(const char* word, uint_ptr font) {
    // The first use of a word makes an empty entry, which is then filled; measuring and drawing
    // share it. The layout belongs to the font, so callers must not free it.
    auto& shaped = fonts.at(font - 1)->words[word];
    if (!shaped) {
        shaped.reset(pango_layout_new(pango.get()));
        pango_layout_set_font_description(shaped.get(), fonts[font - 1]->description.get());
        pango_layout_set_text(shaped.get(), word, -1);
    }
    return shaped.get();
}

// Cuts text wherever a line may be broken, not only at spaces, because Chinese or Thai has none
// between words. The text must be valid UTF-8, as it is walked by whole characters.
void HtmlPainter::split_text(const char* text, const std::function<void(const char*)>& onWord,
                             const std::function<void(const char*)>& onSpace) {
    // Pango wants room for one mark per character and one more for the end.
    std::vector<PangoLogAttr> marks(g_utf8_strlen(text, -1) + 1);
    pango_get_log_attrs(text, -1, -1, pango_context_get_language(pango.get()), marks.data(),
                        static_cast<int>(marks.size()));
    std::string word;
    for (const PangoLogAttr* mark = marks.data(); *text; ++mark) {
        const std::string character(text, g_utf8_next_char(text) - text);
        text += character.size();
        const bool isSpace = g_ascii_isspace(character[0]);
        // A mark speaks of the place before its character, so the word gathered so far ends here
        // and the character begins the next one. Whitespace is passed on one character at a time.
        if ((isSpace || mark->is_line_break) && !word.empty()) onWord(std::exchange(word, {}).c_str());
        if (isSpace)
            onSpace(character.c_str());
        else
            word += character;
    }
    if (!word.empty()) onWord(word.c_str());
}

// Changes ASCII letters only, which leaves the bytes of longer UTF-8 characters intact.
void HtmlPainter::transform_text(std::string& text, litehtml::text_transform transform) {
    if (transform == litehtml::text_transform_uppercase) std::ranges::transform(text, text.begin(), g_ascii_toupper);
    if (transform == litehtml::text_transform_lowercase) std::ranges::transform(text, text.begin(), g_ascii_tolower);
}

int HtmlPainter::text_width(const char* text, uint_ptr font) {
    int width = 0;
    pango_layout_get_size(layout(text, font), &width, nullptr);
    // Pango counts in 1024ths of a unit; this rounds to the nearest whole one, as litehtml lays
    // out in integers.
    return PANGO_PIXELS(width);
}

void HtmlPainter::get_image_size(const char* source, const char* base, litehtml::size& size) {
    cairo_surface_t* surface = picture(source, base);
    size.width = surface ? cairo_image_surface_get_width(surface) : 0;
    size.height = surface ? cairo_image_surface_get_height(surface) : 0;
}

void HtmlPainter::draw_text(uint_ptr target, const char* text, uint_ptr font, litehtml::web_color color,
                            const position& place) {
    const Brush cairo(target, clips);
    const Font& face = *fonts.at(font - 1);
    setColor(cairo, color);
    // Pango draws from the baseline, while litehtml gives the top of the line. At size 16 and a
    // top of 100 the baseline is at 117 and an underline starts at 119.
    cairo_move_to(cairo, place.x, place.y + face.ascent);
    pango_cairo_show_layout_line(cairo, pango_layout_get_line_readonly(layout(text, font), 0));
    if (!face.isUnderlined) return;
    cairo_rectangle(cairo, place.x, place.y + face.ascent + 2, place.width, 1);
    cairo_fill(cairo);
}

void HtmlPainter::draw_list_marker(uint_ptr target, const litehtml::list_marker& marker) {
    const Brush cairo(target, clips);
    // Whatever marker is asked for, it is drawn as a filled disc as wide as its place.
    const double radius = marker.pos.width / 2.0;
    setColor(cairo, marker.color);
    cairo_arc(cairo, marker.pos.x + radius, marker.pos.y + radius, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cairo);
}

void HtmlPainter::draw_background(uint_ptr target, const litehtml::background_paint& paint) {
    const Brush cairo(target, clips);
    // The root's background is not held to its own box but fills all that the clips leave open.
    if (!paint.is_root) {
        traceBox(cairo, paint.border_box, paint.border_radius);
        cairo_clip(cairo);
    }
    setColor(cairo, paint.color);
    cairo_paint(cairo);

    cairo_surface_t* surface = paint.image.empty() ? nullptr : picture(paint.image.c_str(), paint.baseurl.c_str());
    // Without a picture, or with one shown at no size, the colour is all there is to paint; a
    // scale of 0 would put the context into an error state.
    if (!surface || paint.image_size.width <= 0 || paint.image_size.height <= 0) return;
    cairo_translate(cairo, paint.position_x, paint.position_y);
    // Scaled after the move, so the position stays in page units. A picture 100 wide shown 50 wide
    // is scaled by 0.5, and repeats come at that size too.
    cairo_scale(cairo, 1.0 * paint.image_size.width / cairo_image_surface_get_width(surface),
                1.0 * paint.image_size.height / cairo_image_surface_get_height(surface));
    cairo_set_source_surface(cairo, surface, 0, 0);
    if (paint.repeat == litehtml::background_repeat_repeat)
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_REPEAT);
    cairo_paint(cairo);
}

/// Every line is solid, and only a border that is alike all round follows rounded corners.
void HtmlPainter::draw_borders(uint_ptr target, const litehtml::borders& borders, const position& place, bool) {
    const Brush cairo(target, clips);
    const auto& [left, top, right, bottom, radii] = borders;
    if (isDrawn(top) && left.width == top.width && right.width == top.width && bottom.width == top.width) {
        // Cairo strokes half the line on each side of the path, so an inset of half the width
        // keeps the border inside its box: a width of 4 puts the path 2 in.
        traceBox(cairo, place, radii, top.width / 2.0);
        setColor(cairo, top.color);
        cairo_set_line_width(cairo, top.width);
        cairo_stroke(cairo);
        return;
    }
    const auto side = [&](const litehtml::border& border, int x, int y, int width, int height) {
        if (!isDrawn(border)) return;
        setColor(cairo, border.color);
        cairo_rectangle(cairo, x, y, width, height);
        cairo_fill(cairo);
    };
    side(left, place.x, place.y, left.width, place.height);
    side(top, place.x, place.y, place.width, top.width);
    side(right, place.right() - right.width, place.y, right.width, place.height);
    side(bottom, place.x, place.bottom() - bottom.width, place.width, bottom.width);
}

void HtmlPainter::set_clip(const position& place, const litehtml::border_radiuses& radii, bool, bool) {
    // Takes effect with the next Brush, which goes through the whole list.
    clips.push_back({place, radii});
}

} // namespace vemdrel
