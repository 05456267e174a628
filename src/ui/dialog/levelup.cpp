/*
 * Presents a new level on a spotlight card with the score bonus and, if given, the gold.
 * willEnterScene() fills in the values and shrinks the icon, and enterScene() logs the level-up
 * and plays the steps in turn. The waits there set the pace, so a change to one animation's time
 * may need a change to the wait after it.
 */
#include "src/ui/dialog/levelup.hpp"

#include "src/player/servers.hpp"

namespace vemdrel {

void LevelupDialog::createScene() {
    addSpotlight(210, 240, params.onYes);
    set(icon, {.image = "img/icon/levelup.png"});
    _LABEL({.text = _("等級提升"), .font = secondFont(), .fontSize = secondFontSize() + 21, .maxWidth = _W - 30},
           {.y = -14});
    // A translation can hide this line by giving false for the key; without an entry it shows.
    _BITMAP_LABEL({.text = "LEVEL UP", .font = "droid", .fontSize = getFontSize() - 3, .spacing = 12},
                  {.y = 19, .isVisible = _("dialog_levelup_subtitle_visible", true)});
    lv = _LABEL({.fontSize = 24, .color = "#fb0"}, {.y = 48});
    addRewards();
}

void LevelupDialog::addRewards() {
    const auto heading = _LABEL({.text = _("獎勵"), .fontSize = getFontSize() - 1, .color = "#bbb"}, {.y = 100});
    // Each rule starts 10 from the heading. For a heading 40 wide the centres lie at -65 and 65,
    // and the right rule runs from 30 to 100.
    for (const double side : {-1, 1})
        _RECT({.x = side * (heading->width() / 2 + 45), .y = 100, .w = 70, .h = 1, .alpha = 0.25});

    // Captions end at x = 8 and the contents follow to the right, so both lines share one column
    // edge whatever the length of the translation.
    const auto caption = [](const std::string& text) {
        return _LABEL({.text = text, .maxWidth = 140}, {.x = 8, .anchor = {1, 0.5}});
    };
    _GROUP({.y = 132}, {
                           caption(_("分數加成:")),
                           _BITMAP_LABEL({.text = "+1%", .fontSize = 20}, {.x = 18, .anchor = {0, 0.5}}),
                       });
    groupGold = _GROUP({.y = 162}, {
                                       caption(_("獎勵金幣:")),
                                       _IMG("img/icon/coin.png", {.x = 28, .wh = 24}),
                                       gold = _BITMAP_LABEL({.fontSize = 20}, {.x = 43, .anchor = {0, 0.5}}),
                                   });
}

void LevelupDialog::willEnterScene() {
    SpotlightCard::willEnterScene();
    // Next to nothing, so that the icon can spring up to 0.5 in enterScene().
    icon->setScale(0.01);
    lv->setText(__("第 %d 級", params.lv.value_or(_USER->lv)));
    groupGold->isVisible = params.gold.has_value();
    gold->setText(numberText(params.gold.value_or(0)));
}

void LevelupDialog::enterScene() {
    logActionToServer("lvelup", _USER->exp);
    fadeIn();
    _WAIT(500);
    startBeams();
    play(icon, {.time = 500, .easing = outBack, .scale = 0.5});
    // The icon needs 500 of these 700, so the glow rises shortly after it has settled.
    _WAIT(700);
    raiseGlow();
    _WAIT(500);
}

} // namespace vemdrel
