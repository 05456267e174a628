// The drawing half of a web page: litehtml's words, boxes and pictures, put down with Pango and Cairo.
#pragma once

#include <litehtml/litehtml.h>
#include <pango/pangocairo.h>

#include <memory>

namespace vemdrel {

template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// Null when the bytes are no picture.
Surface decodePicture(const std::string& bytes);

/// One CSS pixel is one content unit. The device context that litehtml hands round is a `cairo_t`.
class HtmlPainter : public litehtml::document_container {
public:
    HtmlPainter();
    virtual ~HtmlPainter();

    litehtml::uint_ptr create_font(const char* families, int size, int weight, litehtml::font_style style,
                                   unsigned decoration, litehtml::font_metrics* metrics) override;
    void delete_font(litehtml::uint_ptr) override {}
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    /// Breaks where Pango would, which knows Thai words and Chinese punctuation.
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override;
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;

    void draw_text(litehtml::uint_ptr target, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& place) override;
    void draw_list_marker(litehtml::uint_ptr target, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr target, const litehtml::background_paint& paint) override;
    void draw_borders(litehtml::uint_ptr target, const litehtml::borders& borders, const litehtml::position& place,
                      bool isRoot) override;
    void set_clip(const litehtml::position& place, const litehtml::border_radiuses& radii, bool, bool) override;
    void del_clip() override { clips.pop_back(); }

protected:
    /// Null while the picture has not arrived.
    virtual cairo_surface_t* picture(const char* source, const char* base) = 0;

private:
    struct Font;
    class Brush;
    struct Clip {
        litehtml::position place;
        litehtml::border_radiuses radii;
    };

    PangoLayout* layout(const char* word, litehtml::uint_ptr font);

    Owned<PangoContext, g_object_unref> pango;
    /// A font's handle is its place in here, counted from 1.
    std::vector<std::unique_ptr<Font>> fonts;
    std::vector<Clip> clips;
};

} // namespace vemdrel
