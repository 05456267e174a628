/*
 * Lays out one gift as a row with an icon, two lines of text and a tick. The list that makes the
 * row uses its height for the spacing and its public highlight for the press.
 */
#include "src/ui/dialog/giftRow.hpp"

namespace vemdrel {

GiftRow::GiftRow(const Gift& gift) {
    const double width = _W - 20;
    _ROUND_RECT({}, {.parent = this, .w = width, .h = kHeight, .alpha = 0.15});
    _IMG("img/campaign/dorvel.png", {.parent = this, .x = _LEFT(32), .wh = 28});
    // Both texts start 54 from the left edge and are at most _W - 100 wide, so on a screen of _W
    // they end 46 from the right, clear of the tick, which begins at 38.
    _LABEL({.text = "有效期限: " + gift.expire.text,
            .fontSize = getFontSize() - 5,
            .color = "#ff9",
            .maxWidth = width - 80},
           {.parent = this, .x = _LEFT(54), .y = -9, .anchor = {0, 0.5}});
    _LABEL({.text = gift.text + gift.code, .fontSize = getFontSize() - 3, .maxWidth = width - 80},
           {.parent = this, .x = _LEFT(54), .y = 7, .anchor = {0, 0.5}});
    tick = _IMG("img/icon/pictureCorrect.png", {.parent = this, .x = _RIGHT(28), .wh = 20});
    highlight = _ROUND_RECT({}, {.parent = this, .w = width, .h = kHeight, .alpha = 0.4, .blendMode = BlendMode::add});
    // Needs the tick, so it has to come after that is made.
    showStatus(gift.status);
}

} // namespace vemdrel
