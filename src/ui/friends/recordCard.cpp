/*
 * Builds a small card with four lines of figures over a button, then fills and moves it in one
 * step. The constructor lays out empty labels, and slideIn() writes a player's figures into them
 * before it places the card off screen and starts the tween. The same card can therefore be shown
 * again for another record.
 */
#include "src/ui/friends/recordCard.hpp"

#include "lib/kelvoEx.hpp"
#include "src/player/_USER.hpp"

#include <cmath>

namespace vemdrel {

RecordCard::RecordCard(const Options& options) {
    _ROUND_RECT({}, {.parent = this, .w = 120, .h = 140, .bg = options.color});
    _RECT({.parent = this, .y = -35, .w = 100, .h = 1, .bg = {255, 255, 255, 70}});
    const auto addLine = [this](double fontSize, double y) {
        return _LABEL({.fontSize = fontSize, .maxWidth = 110}, {.parent = this, .y = y});
    };
    labelLv = addLine(16, -52);
    labelGold = addLine(11, -21);
    labelGem = addLine(11, -4);
    labelPlay = addLine(11, 13);
    _ROUND_BUTTON({.text = options.buttonText,
                   .fontSize = 13,
                   .width = 106,
                   .height = 33,
                   .corner = 3,
                   .color = "#fff",
                   .bg = {0, 0, 0, 70},
                   .onRelease = options.onRelease},
                  {.parent = this, .y = 46});
}

// The starting x takes its sign from `restX`: a rest at -70 starts at -(_CX + 100), and a rest at
// 0 comes from the right. The 100 exceeds half the card's width of 60.
void RecordCard::slideIn(const User& record, double restX) {
    labelLv->setText(fmt::format("{} {}", _("等級"), record.lv));
    labelGold->setText(fmt::format("{} {}", _("金幣:"), formatMoney(record.gold)));
    labelGem->setText(fmt::format("{} {}", _("寶石:"), numberText(record.gem)));
    // The English text takes the wins first, so the two arguments trade places.
    const bool areWinsFirst = i18n->getLanguage() == "en";
    labelPlay->setText(
        __(" %d 戰 %d 勝 ", areWinsFirst ? record.win : record.play, areWinsFirst ? record.play : record.win));

    set(this, {.x = std::copysign(_CX + 100, restX), .isVisible = true});
    play(this, {.time = 500, .easing = outCubic, .x = restX});
}

} // namespace vemdrel
