/*
 * Turns text into drawable layouts with Pango and Cairo, and reads bitmap glyph sheets from JSON
 * metrics. Layouts are made in a fixed layout size and carry a scale to content units, so one
 * Pango context serves every type size. A layout places its lines when constructed, but its pixels
 * are made on drawing and kept until the canvas density changes. Glyph sheets are cached by name
 * and report their texture and missing metrics through the global engine, which must therefore
 * exist by then.
 */
#include "engine/fonts.hpp"

#include "engine/engine.hpp"
#include "engine/render/canvas.hpp"

#include <nlohmann/json.hpp>
#include <pango/pangocairo.h>

#include <fstream>

namespace vemdrel {
namespace {

/// All text is laid out at one size and scaled: each further size would cost a search through the installed fonts.
constexpr double kLayoutSize = 64;

/// Lines are spaced by the type size alone, whichever fonts their glyphs came from. Thai stacks marks and needs more.
constexpr double kLineSpacing = 1.25;
constexpr double kThaiLineSpacing = 1.4;
// A fraction of the type size: at size 20 a line is 25 high, so its baseline lies 12.5 + 7.2 =
// 19.7 below its top.
constexpr double kBaselineBelowMiddle = 0.36;

// In pixels. Text whose ink would be longer is rasterised at a lower density and stretched.
constexpr double kLargestRaster = 4000;

// The Thai block, U+0E00 to U+0E7F, is encoded with these two lead pairs, so no decoding is
// needed.
bool hasThai(std::string_view text) { return text.find("\xE0\xB8") != text.npos || text.find("\xE0\xB9") != text.npos; }

// Pango counts in 1/1024 of a pixel: at scale 0.5, a width of 2048 units becomes 1.
Bounds toBounds(const PangoRectangle& rectangle, double scale) {
    const double k = scale / PANGO_SCALE;
    return {rectangle.x * k, rectangle.y * k, (rectangle.x + rectangle.width) * k,
            (rectangle.y + rectangle.height) * k};
}

// Hinting and rounding are off because layouts are drawn at other scales, where positions rounded
// at the layout size would show as uneven gaps. The caller owns the context.
PangoContext* newContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Chinese and Japanese share code points; the language steers Pango towards fonts with the
    // Traditional Chinese forms.
    pango_context_set_language(context, pango_language_from_string("zh-tw"));
    pango_context_set_round_glyph_positions(context, FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

/// Pango aligns a line that begins in Chinese on the ideographs' baseline, which lifts the Thai in it.
void levelBaselines(PangoLayout* layout) {
    for (GSList* line = pango_layout_get_lines(layout); line; line = line->next)
        for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next)
            static_cast<PangoLayoutRun*>(run->data)->y_offset = 0;
}

// A missing or malformed file does not throw; it yields a discarded value, for which `is_object()`
// is false.
nlohmann::json readJson(const std::string& path) { return nlohmann::json::parse(std::ifstream(path), nullptr, false); }

BitmapFont readBitmapFont(const std::string& name, const nlohmann::json& metrics) {
    // A sheet is never drawn whole, so it has no natural size.
    auto sheet = std::make_shared<Texture>(Vec2(), engine->resourceDirectory, "font/" + name + ".png");
    // Has to precede the move into `font`, which leaves `sheet` empty.
    engine->textures.opened.emit(sheet);
    const Vec2 size{metrics.at("width"), metrics.at("height")};
    BitmapFont font{.sheet = std::move(sheet),
                    .lineHeight = metrics.at("lineHeight"),
                    .baseline = metrics.at("baseline"),
                    .em = metrics.at("em")};
    // On a 512 by 256 sheet, a 32 by 32 glyph at (128, 64) gets the source (0.25, 0.25) to
    // (0.3125, 0.375).
    const Transform toFractions = Transform::placing({}, size).inverse();
    for (const auto& [character, glyph] : metrics.at("glyphs").items()) {
        const Bounds shape{0, 0, glyph.at("w"), glyph.at("h")};
        font.glyphs[character] = {.source =
                                      toFractions(Transform::placing({glyph.at("x"), glyph.at("y")}, {1, 1})(shape)),
                                  .box = Transform::placing({glyph.at("left"), glyph.at("top")}, {1, 1})(shape),
                                  .advance = glyph.at("advance")};
    }
    return font;
}

} // namespace

// Takes over the caller's reference to `layout`, whose text, font and wrapping must already be
// set.
TextLayout::TextLayout(PangoLayout* layout, const TextStyle& style)
    : layout(layout), scale(style.fontSize / kLayoutSize) {
    PangoRectangle whole;
    pango_layout_get_extents(layout, nullptr, &whole);
    widest = toBounds(whole, scale).width();
    // Too wide a text shrinks as a whole instead of wrapping: at size 32 and 400 wide, a limit of
    // 300 turns the scale from 0.5 into 0.375, which is size 24. Line height is computed
    // afterwards and shrinks too.
    if (style.maxWidth > 0 && widest > style.maxWidth) {
        scale *= style.maxWidth / widest;
        widest = style.maxWidth;
    }

    const double size = scale * kLayoutSize;
    const double lineHeight = size * (hasThai(pango_layout_get_text(layout)) ? kThaiLineSpacing : kLineSpacing);
    // The share of a line's unused width that goes to its left: a centred line of 60 in a box of
    // 100 starts at 20.
    const double slackShare = style.align == Align::left ? 0 : style.align == Align::center ? 0.5 : 1;
    box.x = style.width > 0 ? style.width : widest;
    for (GSList* node = pango_layout_get_lines_readonly(layout); node; node = node->next) {
        PangoRectangle marks;
        PangoRectangle logical;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(node->data), &marks, &logical);
        const Vec2 origin{(box.x - toBounds(logical, scale).width()) * slackShare,
                          box.y + lineHeight / 2 + size * kBaselineBelowMiddle};
        const Bounds lineInk = Transform::placing(origin, {1, 1})(toBounds(marks, scale));
        // The first line replaces the default box, since uniting with it would stretch the ink to
        // the corner (0, 0).
        ink = origins.empty() ? lineInk : ink.united(lineInk);
        origins.push_back(origin);
        box.y += lineHeight;
    }
}

TextLayout::~TextLayout() { g_object_unref(layout); }

void TextLayout::draw(Canvas& canvas, Vec2 corner, Color color) {
    if (ink.width() <= 0 || ink.height() <= 0) return;
    const double longestSide = std::max(ink.width() * canvas.density().x, ink.height() * canvas.density().y);
    // Ink 5000 pixels long at density 2 is made at density 1.6 instead.
    const Vec2 density = canvas.density() * std::min(1.0, kLargestRaster / longestSide);
    // The spare pixel on each side holds soft edges and the baseline rounding in `rasterise`,
    // which shifts a line by up to half a pixel.
    const Bounds exact = Transform::placing({}, density)(ink).widened({1, 1});
    const Bounds pixels{std::floor(exact.xMin), std::floor(exact.yMin), std::ceil(exact.xMax), std::ceil(exact.yMax)};
    const Bounds target = Transform::placing(canvas.snapped(corner), {1 / density.x, 1 / density.y})(pixels);
    // Tested before rasterising, so that text out of view costs no bitmap.
    if (!canvas.isInView(target)) return;

    if (!texture || textureDensity != density) {
        texture = std::make_shared<Texture>(target.size(), rasterise(density, pixels));
        textureDensity = density;
    }
    canvas.fill(target, 0, {.color = color, .texture = texture.get()});
}

Bitmap TextLayout::rasterise(Vec2 density, const Bounds& pixels) const {
    const auto width = static_cast<int>(pixels.width());
    const auto height = static_cast<int>(pixels.height());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    // White, so that `draw` can colour the texture through its paint and a new colour needs no new
    // bitmap.
    cairo_set_source_rgb(cairo, 1, 1, 1);
    for (int i = 0; i < lineCount(); ++i) {
        cairo_identity_matrix(cairo);
        // Moved before scaling, so the offsets are in pixels. Rounding puts each baseline on a
        // whole pixel row: 19.7 at density 1.5 is 29.55 and becomes 30.
        cairo_translate(cairo, origins[i].x * density.x - pixels.xMin,
                        std::round(origins[i].y * density.y) - pixels.yMin);
        cairo_scale(cairo, scale * density.x, scale * density.y);
        cairo_move_to(cairo, 0, 0);
        pango_cairo_show_layout_line(cairo, pango_layout_get_line_readonly(layout, i));
    }
    cairo_destroy(cairo);
    // Pending drawing must reach the memory before it is read directly. The surface owns that
    // memory and so is destroyed last.
    cairo_surface_flush(surface);
    Bitmap bitmap = Bitmap::fromCairo(cairo_image_surface_get_data(surface), width, height,
                                      cairo_image_surface_get_stride(surface));
    cairo_surface_destroy(surface);
    return bitmap;
}

Fonts::Fonts(std::string resourceDirectory) : directory(std::move(resourceDirectory)) {
    if (const auto names = readJson(directory + "/font/faces.json"); names.is_object()) names.get_to(faces);
}

Fonts::~Fonts() {
    // Null if nothing was ever laid out. Layouts still alive hold their own reference to the
    // context.
    if (context) g_object_unref(context);
}

std::unique_ptr<TextLayout> Fonts::layOut(const std::string& text, const TextStyle& style) {
    if (!context) context = newContext();
    PangoLayout* layout = pango_layout_new(context);

    const auto face = faces.find(style.font);
    PangoFontDescription* font =
        pango_font_description_from_string((face == faces.end() ? style.font : face->second).c_str());
    // Overrides a size given in the face's description; being absolute, it ignores the display's
    // resolution.
    pango_font_description_set_absolute_size(font, kLayoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    if (style.width > 0) {
        // The wrap width is converted to the layout's own size: 200 at font size 16 becomes 800.
        // The font size must not be zero.
        pango_layout_set_width(layout, pango_units_from_double(style.width * kLayoutSize / style.fontSize));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        PangoAttrList* attributes = pango_attr_list_new();
        // Words too long for a line are broken between characters, where Pango would otherwise add
        // a hyphen.
        pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }

    // Names and questions come from servers, and may be anything.
    constexpr std::size_t kMostBytes = 4000;
    // The cut may split a character; the broken bytes are then replaced, so Pango still receives
    // valid UTF-8.
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(std::min(text.size(), kMostBytes)));
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);
    // Comes after every setting, because Pango rebuilds the lines when one changes and would lose
    // the edit.
    levelBaselines(layout);
    return std::make_unique<TextLayout>(layout, style);
}

Ref<const BitmapFont> Fonts::bitmapFont(const std::string& name) {
    auto& font = sheets[name];
    if (font) return font;
    const auto metrics = readJson(directory + "/font/" + name + ".json");
    if (!metrics.is_object()) engine->resourceMissing.emit("font/" + name + ".json");
    // An empty font is cached as well, so missing metrics are reported on the first request only.
    font = std::make_shared<BitmapFont>(metrics.is_object() ? readBitmapFont(name, metrics) : BitmapFont());
    return font;
}

} // namespace vemdrel
