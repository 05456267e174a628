/*
 * Sets text as one label per character on a grid, with an optional shadow label beneath each. The
 * setters store the new option and then rebuild all the labels.
 */
#include "lib/ui/_SPACING_LABEL.hpp"

#include "lib/kelvoEx/text.hpp"

namespace vemdrel {

SpacingLabel::SpacingLabel(Options options) : opt(std::move(options)) { layOut(); }

void SpacingLabel::setText(const std::string& text) {
    opt.text = text;
    layOut();
}

void SpacingLabel::setColor(Color color) {
    opt.color = color;
    layOut();
}

void SpacingLabel::setFontSize(double size, std::optional<double> spacing, std::optional<double> lineSpacing) {
    opt.fontSize = size;
    opt.spacing = spacing.value_or(opt.spacing);
    opt.lineSpacing = lineSpacing.value_or(opt.lineSpacing);
    layOut();
}

void SpacingLabel::layOut() {
    Group::removeAllChildren();
    const auto characters = utf8Characters(opt.text);
    const auto count = static_cast<int>(characters.size());
    // Empty text gives 0 columns, but then the loop that divides by them does not run.
    const int columns = opt.col > 0 ? std::min(opt.col, count) : count;
    const double pitch = opt.fontSize + opt.spacing;

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // With 5 characters, 3 columns and a pitch of 20, the first row stands at -20, 0 and 20.
        // The second stands at -20 and 0, since a short row is not centred by itself.
        const Vec2 cell{(i % columns - (columns - 1) / 2.0) * pitch, row * opt.lineSpacing};
        const auto put = [&](Color color, Vec2 at) {
            _LABEL({characters[i], opt.font, opt.fontSize, color}, {.parent = this, .x = at.x, .y = at.y});
        };
        if (opt.shadow) put(opt.shadowColor, cell + opt.shadowOffset);
        put(opt.color, cell);
    }
}

} // namespace vemdrel
