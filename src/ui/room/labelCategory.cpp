/*
 * Shows a category name on a rounded box that widens with the text.
 */
#include "src/ui/room/labelCategory.hpp"

#include "lib/i18n.hpp"

namespace vemdrel {

CategoryTag::CategoryTag()
    : bg(_ROUND_RECT({.corner = 2}, {.parent = this, .w = 80, .h = 24, .bg = "#C0350A"})),
      label(_LABEL({.text = _("分類"), .fontSize = getFontSize()}, {.parent = this})) {}

void CategoryTag::setText(const std::string& text) {
    label->setText(text);
    // A text 50 wide keeps the box at 80, and one of 100 makes it 120.
    bg->setWidth(std::max(label->width() + 20, 80.0));
}

} // namespace vemdrel
