/*
 * Lays text out only when it is measured or drawn, and keeps the result until a change of content
 * or style discards it. Plain text leaves the layout to the font service. Bitmap text builds a
 * line of pieces, each either a glyph of its sheet or a run laid out in an ordinary font, and both
 * measuring and drawing read that same line.
 */
#include "engine/text.hpp"

#include "engine/engine.hpp"
#include "engine/fonts.hpp"
#include "engine/render/canvas.hpp"

namespace vemdrel {
namespace {

/// The first UTF-8 character of a text that is not empty.
std::string_view firstCharacter(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character, so C3 A9 counts as one of length 2. The
    // size check stops at a text that ends in mid-character.
    std::size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    return text.substr(0, length);
}

} // namespace

void Lettering::setText(const std::string& text) {
    if (text == content) return;
    content = text;
    invalidate();
}

Text::Text(std::string text, TextStyle style) : Lettering(std::move(text)), textStyle(std::move(style)) {}

Text::~Text() = default;

void Text::setStyle(TextStyle style) {
    textStyle = std::move(style);
    invalidate();
}

void Text::setFontSize(double size) {
    // Setting the same size again keeps the layout.
    if (std::exchange(textStyle.fontSize, size) != size) invalidate();
}

void Text::setWidth(double width) {
    if (std::exchange(textStyle.width, width) != width) invalidate();
}

int Text::lineCount() const { return layout().lineCount(); }

double Text::lineWidth() const { return layout().lineWidth(); }

Bounds Text::localBounds() const { return anchored(layout().size()); }

void Text::draw(Canvas& canvas) const {
    if (text().empty()) return;
    const Bounds box = localBounds();
    layout().draw(canvas, {box.xMin, box.yMin}, color());
}

void Text::invalidate() { cachedLayout.reset(); }

// The reference holds only until the next `invalidate`, which destroys the layout.
TextLayout& Text::layout() const {
    if (!cachedLayout) cachedLayout = engine->fonts->layOut(text(), textStyle);
    return *cachedLayout;
}

struct BitmapText::Line {
    /// A glyph of the sheet, or a run of characters that the sheet lacks.
    struct Piece {
        double x = 0;
        // Points into the font's glyph table, which must outlive the line. It is null when `run`
        // is set.
        const BitmapFont::Glyph* glyph = nullptr;
        std::unique_ptr<TextLayout> run;
    };
    std::vector<Piece> pieces;
    double width = 0;
};

BitmapText::BitmapText(std::string text, const std::string& font, double fontSize)
    : Lettering(std::move(text)), font(engine->fonts->bitmapFont(font)), fontSize(fontSize) {}

BitmapText::~BitmapText() = default;

void BitmapText::setFontSize(double size) {
    fontSize = size;
    invalidate();
}

void BitmapText::setSpacing(double newSpacing) {
    spacing = newSpacing;
    invalidate();
}

Bounds BitmapText::localBounds() const { return anchored({line().width, fontSize}); }

void BitmapText::draw(Canvas& canvas) const {
    // The shadow goes first, so that the letters lie over it.
    if (shadow) drawLine(canvas, shadow->offset, shadow->color);
    drawLine(canvas, {}, color());
}

void BitmapText::drawLine(Canvas& canvas, Vec2 offset, Color tint) const {
    const Bounds box = localBounds();
    const double scale = fontSize / font->lineHeight;
    for (const auto& piece : line().pieces) {
        const Vec2 pen = Vec2{box.xMin + piece.x, box.yMin} + offset;
        // Glyph boxes are in sheet units and are scaled here, while a run was already laid out at
        // its final size. The run is shifted down by the difference of the baselines, so that both
        // stand on one.
        if (piece.run)
            piece.run->draw(canvas, pen + Vec2{0, font->baseline * scale - piece.run->baseline()}, tint);
        else
            canvas.fill(Transform::placing(pen, {scale, scale})(piece.glyph->box), 0,
                        {.color = tint, .texture = font->sheet.get(), .source = piece.glyph->source});
    }
}

void BitmapText::invalidate() { cachedLine.reset(); }

const BitmapText::Line& BitmapText::line() const {
    if (cachedLine) return *cachedLine;
    cachedLine = std::make_unique<Line>();
    const double scale = fontSize / font->lineHeight;
    double pen = 0;
    const auto append = [&](Line::Piece piece, double advance) {
        piece.x = pen;
        cachedLine->pieces.push_back(std::move(piece));
        // The width leaves out the spacing after the last piece. At size 64 with spacing 2, two
        // advances of 10 give a width of 22, while the pen ends at 24.
        cachedLine->width = pen + advance;
        pen += advance + spacing * fontSize / 64;
    };

    for (std::string_view rest = text(); !rest.empty();) {
        if (const auto found = font->glyphs.find(firstCharacter(rest)); found != font->glyphs.end()) {
            append({.glyph = &found->second}, found->second.advance * scale);
            rest.remove_prefix(found->first.size());
            continue;
        }
        // The whole run at once, so that Thai marks stay on their letters.
        std::string lacking;
        // The lookup above has just failed for the first character, so this takes at least one and
        // the outer loop always moves on.
        while (!rest.empty() && !font->glyphs.contains(firstCharacter(rest))) {
            lacking += firstCharacter(rest);
            rest.remove_prefix(firstCharacter(rest).size());
        }
        auto run = engine->fonts->layOut(lacking, {.font = "bold", .fontSize = font->em * scale});
        // Read before the run is moved into its piece, which leaves the pointer empty.
        const double advance = run->size().x;
        append({.run = std::move(run)}, advance);
    }
    return *cachedLine;
}

} // namespace vemdrel
