/*
 * Builds one row of the skill list and switches it between its states. The constructor adds the
 * landmark, band, icon and texts first and the veil last, since the veil darkens only what the row
 * already holds. `show` sets the lock before it calls `showOffer`, which reads the player's
 * training record and fills in the title, the description and the prices.
 */
#include "src/ui/list/skillRow.hpp"

#include "src/player/_USER.hpp"
#include "src/player/skills.hpp"
#include "src/ui/flash.hpp"

namespace vemdrel {

SkillRow::SkillRow(Options options) : BannerRow("img/city/rome_b.jpg", 80), skill(std::move(options.skill)) {
    const std::string font = _("_FONT_SKILL", getFont());
    const double fontSize = _("_FONTSIZE_SKILL", getFontSize());
    // The name starts 70 inside the left edge, so a width 80 short of the row keeps 10 free on the
    // right.
    const double textWidth = size().x - 80;
    // Pushed aside and dimmed, the landmark leaves a calm ground for the texts.
    set(banner, {.x = left(0), .anchor = {0, 0.5}, .scale = 0.9, .bg = "#b4b8cc"});
    addBand(font);
    _IMG(skill.icon, {.parent = this, .x = left(35), .y = -11, .scale = 0.3, .alpha = 0.9});
    labelName = _SHADOW_LABEL({.font = font, .fontSize = fontSize + 10, .maxWidth = textWidth},
                              {.parent = this, .x = left(70), .y = -21, .anchor = {0, 0.5}});
    labelDesc = _SHADOW_LABEL(
        {.font = font, .fontSize = fontSize - 3, .color = "#eee", .maxWidth = textWidth, .shadowColor = {0, 0, 0, 150}},
        {.parent = this, .x = left(71), .y = 5, .anchor = {0, 0.5}});
    set(cover, {.alpha = 0.3, .toFront = true});
    addVeil({left(35), -11});
    addVeilText(__("等級 %d 解鎖", skill.lv), font, {0, 29});
}

void SkillRow::addBand(const std::string& font) {
    const auto band = _GROUP({.parent = this, .y = 29});
    _RECT({.parent = band, .w = size().x, .h = 22, .alpha = 0.5, .bg = "#000"});
    limit = _LABEL({.text = _("已達等級上限"), .font = font, .fontSize = getFontSize() - 2, .color = "#fb0"},
                   {.parent = band});

    cost = _GROUP({.parent = band});
    const double fontSize = getFontSize() + 1;
    gold = _UI<Price>({.iconSize = 22, .fontSize = fontSize}, {.parent = cost, .x = left(8)});
    gem = _UI<Price>({.icon = "img/icon/gem.png", .iconSize = 26, .fontSize = fontSize}, {.parent = cost, .x = -22});
    time = _UI<Price>({.icon = "img/icon/time.png", .iconSize = 16, .fontSize = fontSize, .gap = 3},
                      {.parent = cost, .x = right(92)});
}

void SkillRow::show(State state) {
    isVisible = state != State::hidden;
    setLocked(state == State::teaser || state == State::hidden);
    // A fresh row is unlocked above but still veiled here, so it can be pressed before `reveal`
    // has run.
    lock->isVisible = state != State::open;
    showOffer();
}

void SkillRow::showOffer() {
    const SkillLevel* next = nextSkillLevel(skill);
    // Must be set before `isPressable` is asked below, because that reads `max` as well as the
    // lock. A locked row and a fully learned one both hide their prices.
    max = !next;
    limit->isVisible = max;
    cost->isVisible = isPressable();

    const SkillLevel& level = next ? *next : skill.def[skill.def.size()];
    // The title is that of the level on offer: a training value of 2 asks for 3, but stays at 2
    // when no level follows.
    labelName->setText(skill.title(_USER->training[skill.id] + (next ? 1 : 0)));
    labelDesc->setText(level.desc);
    gold->setText(wholeText(level.gold));
    gem->setText(wholeText(level.gem));
    time->setText(formatTimeLeft(level.time));
}

void SkillRow::reveal() {
    lock->isVisible = false;
    flash(*this, size());
}

} // namespace vemdrel
