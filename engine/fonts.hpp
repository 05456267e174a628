// The outline faces and glyph sheets of the resource directory's font/ folder, and text laid out in them.
#pragma once

#include "engine/text.hpp"
#include "engine/texture.hpp"

struct _PangoContext;
struct _PangoLayout;

namespace vemdrel {

/// Measures are pixels of the sheet.
class BitmapFont {
public:
    struct Glyph {
        /// In fractions of the sheet.
        Bounds source;
        /// From the pen, at the top of the line.
        Bounds box;
        double advance = 0;
    };

    Ref<Texture> sheet;
    double lineHeight = 1;
    double baseline = 0.8;
    /// The size of ordinary text that goes with it.
    double em = 0.8;
    /// By UTF-8 character.
    std::map<std::string, Glyph, std::less<>> glyphs;
};

/// Measured once, in content units, so that the same text breaks at the same places in every window.
class TextLayout {
public:
    TextLayout(_PangoLayout* layout, const TextStyle& style);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    Vec2 size() const { return box; }
    double lineWidth() const { return widest; }
    int lineCount() const { return static_cast<int>(origins.size()); }
    double baseline() const { return origins.front().y; }

    /// `corner` is the top left of the text's box.
    void draw(Canvas& canvas, Vec2 corner, Color color);

private:
    Bitmap rasterise(Vec2 density, const Bounds& pixels) const;

    _PangoLayout* layout;
    /// Content units per pixel of the layout.
    double scale;
    Vec2 box;
    double widest = 0;
    /// Where each line's baseline starts.
    std::vector<Vec2> origins;
    /// Marks and accents reach out of the box.
    Bounds ink;
    Vec2 textureDensity;
    Ref<Texture> texture;
};

class Fonts {
public:
    explicit Fonts(std::string resourceDirectory);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// A font name that faces.json lacks is taken as a family's.
    std::unique_ptr<TextLayout> layOut(const std::string& text, const TextStyle& style);
    /// A sheet that is missing is reported, and has no glyphs.
    Ref<const BitmapFont> bitmapFont(const std::string& name);

private:
    std::string directory;
    std::map<std::string, std::string> faces;
    std::map<std::string, Ref<const BitmapFont>> sheets;
    _PangoContext* context = nullptr;
};

} // namespace vemdrel
