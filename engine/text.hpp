// Text as a display object: set in an outline font, or from a glyph sheet.
#pragma once

#include "engine/displayObject.hpp"

#include <string>

namespace vemdrel {

class BitmapFont;
class TextLayout;

enum class Align { left, center, right };

struct TextStyle {
    /// "normal", "bold" or another name of font/faces.json.
    std::string font = "normal";
    double fontSize = 16;
    /// Lines wrap at this width, which is then the text's own; 0 does not wrap.
    double width = 0;
    Align align = Align::center;
    /// The type shrinks until its widest line fits this; 0 leaves it alone.
    double maxWidth = 0;
};

/// What the two kinds of text share, and what a test reads from the screen.
class Lettering : public DisplayObject {
public:
    const std::string& text() const { return content; }
    void setText(const std::string& text);
    virtual void setFontSize(double size) = 0;

    Color color() const { return ink; }
    void setColor(Color color) override { ink = color; }
    void setFillColor(Color color) override { ink = color; }

protected:
    explicit Lettering(std::string text) : content(std::move(text)) {}
    virtual void invalidate() = 0;

private:
    std::string content;
    Color ink;
};

/// Plain text in any script, white until coloured.
class Text : public Lettering {
public:
    Text(std::string text, TextStyle style);
    ~Text() override;

    const TextStyle& style() const { return textStyle; }
    void setStyle(TextStyle style);
    void setFontSize(double size) override;
    /// The width to wrap at.
    void setWidth(double width) override;

    int lineCount() const;
    /// The width of the widest line, which may be less than the width that lines wrap at.
    double lineWidth() const;

    Bounds localBounds() const override;
    void draw(Canvas& canvas) const override;

private:
    void invalidate() override;
    TextLayout& layout() const;

    TextStyle textStyle;
    mutable std::unique_ptr<TextLayout> cachedLayout;
};

/// One line from a glyph sheet. Its size is the line's height; a glyph that the sheet lacks is set as ordinary text.
class BitmapText : public Lettering {
public:
    BitmapText(std::string text, const std::string& font, double fontSize);
    ~BitmapText() override;

    void setFontSize(double size) override;
    /// Extra room between glyphs, in pixels of a 64-pixel line.
    void setSpacing(double spacing);

    /// A copy of the line beneath it, which adds nothing to its bounds.
    struct Shadow {
        Color color;
        Vec2 offset;
    };
    std::optional<Shadow> shadow;

    Bounds localBounds() const override;
    void draw(Canvas& canvas) const override;

private:
    struct Line;
    void invalidate() override;
    const Line& line() const;
    void drawLine(Canvas& canvas, Vec2 offset, Color tint) const;

    Ref<const BitmapFont> font;
    double fontSize;
    double spacing = 0;
    mutable std::unique_ptr<Line> cachedLine;
};

} // namespace vemdrel
