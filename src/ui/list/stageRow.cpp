/*
 * Builds a city's row and shows it according to the state that the list passes in. The constructor
 * makes every label once, including both veil texts, and `show` then only switches visibility, so
 * it can be called again whenever the player's record changes. The boss badge depends on the
 * player's wins as well as on the state. `drift` moves the banner alone.
 */
#include "src/ui/list/stageRow.hpp"

#include "src/match/_GM.hpp"
#include "src/player/_USER.hpp"

namespace vemdrel {
namespace {

constexpr double kTextInset = 15;
constexpr Color kTextShadow{0, 0, 0, 110};

// Null for a stage without a `bossID`, which saves callers a check of their own before the lookup.
const Boss* bossOf(const Stage& stage) { return stage.bossID ? _GM->getBoss(stage.bossID) : nullptr; }

} // namespace

// The base is built before `data`, so it reads the banner path while the stage is still whole.
// After the move the code has to use `data` and no longer `options.stage`.
StageRow::StageRow(Options options) : BannerRow(options.stage.imgBanner, 90), data(std::move(options.stage)) {
    set(banner, {.xScale = data.bannerScale.x, .yScale = data.bannerScale.y});
    cover->alpha = 0.4;
    addBossBadge();

    const std::string font = _("_FONT_STAGE", getFont());
    const double fontSize = _("gameList_label_coin_fontsize", 15);
    _SHADOW_LABEL({.text = data.name, .font = font, .fontSize = 24, .maxWidth = 190, .shadowColor = kTextShadow},
                  {.parent = this, .x = left(kTextInset), .y = -22, .anchor = {0, 0.5}});
    labelRule = _SHADOW_LABEL({.text = __("%d秒 %d回合", data.time, data.round),
                               .font = font,
                               .fontSize = fontSize,
                               .shadowColor = kTextShadow},
                              {.parent = this, .x = left(kTextInset), .y = 8, .anchor = {0, 0.5}, .alpha = 0.9});
    addFeeLine(font, fontSize);

    // Clear of the lettering, which stays readable under the veil.
    const double veilX = right(80);
    addVeil({veilX, -14});
    labelUnlock = addVeilText(data.id <= 2 ? __("等級 %d 解鎖", 2) : _("尚未解鎖"), font, {veilX, 12});
    // Shares its place with `labelUnlock`. That works because `show` ties the two to different
    // states, so they are not both visible after it.
    labelGoldNotEnough = addVeilText(_("入場費:") + " " + formatMoney(data.bet), font, {veilX, 12});
}

void StageRow::addBossBadge() {
    // Made even for a stage without a boss, because `show` sets its visibility without a null
    // check.
    groupBoss = _GROUP({.parent = this, .x = right(45)});
    const Boss* boss = bossOf(data);
    if (!boss) return;
    _CIRCLE({.radius = 35}, {.parent = groupBoss, .xScale = -1, .image = boss->ai.picPath});
    _IMG("img/ui/ring.png", {.parent = groupBoss, .wh = 80, .bg = "#000"});
}

void StageRow::addFeeLine(const std::string& font, double fontSize) {
    const auto line = _GROUP({.parent = this, .x = left(0), .y = 29});
    const double coinX = _("gameList_img_coin_x", 67);
    // The caption must end before the coin. With `coinX` at 67 it may be 67 - 15 - 12 = 40 wide
    // and so ends at 55, while the coin, 22 wide, begins at 56.
    _SHADOW_LABEL({.text = _("入場費:"),
                   .font = font,
                   .fontSize = fontSize,
                   .maxWidth = coinX - kTextInset - 12,
                   .shadowColor = kTextShadow},
                  {.parent = line, .x = kTextInset, .anchor = {0, 0.5}});
    _IMG("img/icon/coin.png", {.parent = line, .x = coinX, .wh = 22});
    _BITMAP_LABEL({.text = formatMoney(data.bet), .fontSize = 15},
                  {.parent = line, .x = _("gameList_label_coin_x", 76), .anchor = {0, 0.5}});
}

void StageRow::show(State state, bool showsRule) {
    isVisible = state != State::hidden;
    setLocked(state == State::teaser || state == State::hidden);
    // In `openButShort` the veil covers a row that is not locked, which is why this does not
    // simply follow `isLock`.
    lock->isVisible = state != State::open;
    labelUnlock->isVisible = state == State::teaser;
    labelGoldNotEnough->isVisible = state == State::openButShort;
    labelRule->isVisible = showsRule;
    groupBoss->isVisible = !isLock && guardingBoss();
}

const Boss* StageRow::guardingBoss() const {
    const Boss* boss = bossOf(data);
    // With a goal of 3 the boss still guards after two wins, and the third win gives null.
    return boss && getGameStat(data, Stat::win) < boss->goal ? boss : nullptr;
}

void StageRow::drift(double fromMiddle) {
    // A row 100 below the middle has its banner moved by -5 across and -2.5 down from the stage's
    // own offset.
    const double shift = -fromMiddle / 20;
    banner->setPosition(data.bannerOffset.x + shift, data.bannerOffset.y + shift / 2);
}

} // namespace vemdrel
