/*
 * Lists the stages and starts a match from the one tapped. createScene builds one hidden row for
 * each stage; on each entry setupScrollView may raise unlockGame in the shared player record, and
 * derives the state of the rows from it. A tap goes to choose, which shows a dialog if a boss
 * guards the stage and otherwise calls lookup. That prepares the match, and checkEntryFee stands
 * between it and enterMatch.
 */
#include "src/scenes/gameList.hpp"

#include "src/_APP/_APP.hpp"
#include "src/player/_USER.hpp"
#include "src/ui/dialog/boss.hpp"
#include "src/ui/enterMatch.hpp"
#include "src/ui/payCost.hpp"

namespace vemdrel {
namespace {

/// Listed from the second level on, whatever the player owns.
constexpr int kStarterStages = 3;

// Gems count at their value in gold, so either or both can cover the fee. An exact match is
// enough.
bool isAffordable(const Stage& stage) { return stage.bet <= _USER->gem * kGoldPerGem + _USER->gold; }

void openAffordableStages() {
    // unlockGame is only ever raised here, so a stage stays open after the gold is spent. From 3,
    // an affordable stage 5 raises it to 5, which opens stage 4 as well.
    if (_USER->unlockGame <= 1) _USER->unlockGame = kStarterStages;
    for (const Stage& stage : _STAGE->data)
        if (isAffordable(stage)) _USER->unlockGame = std::max(_USER->unlockGame, *stage.id);
    saveUser(true);
}

void lookup(int stageID) {
    // While the last match's record names a boss, every new robot is that boss.
    if (_GM->game) _GM->game->boss.reset();
    // Captured by value below, because the match may be entered after this function has returned.
    const GameOptions match{
        .stage = _GM->createStage(stageID), .rivalAI = createAI({.stageID = stageID}), .lookup = _GM->createLookup()};
    checkEntryFee(match.stage.bet, [match] { enterMatch(match); });
}

void choose(const StageRow& row) {
    const Boss* boss = row.guardingBoss();
    if (!boss) return lookup(*row.data.id);
    playSound("click");
    storyboard->showOverlay<BossDialog>(
        {.boss = *boss, .stage = row.data, .desc = __("擊敗我 %d 次才能繼續晉級！", boss->goal)});
}

} // namespace

void GameList::createScene() {
    loadMusic("main", "sound/main.mp3");
    loadSound("start", "sound/start.mp3");
    loadSound("click", "sound/click.mp3");

    ListScene::createScene();
    for (const Stage& stage : _STAGE->data) {
        const auto row = scrollItem.emplace_back(_UI<StageRow>({stage}, {.isVisible = false}));
        addRow(row, row->guard([row = row.get()] { choose(*row); }));
    }
    addMoreMarker();
    scrollView->scrolled.connect(guard([this](const ScrollEvent& event) { driftBanners(event.y); }));
    // Places the banners for the unscrolled list, before the first scroll event.
    driftBanners(0);
}

void GameList::willEnterScene() {
    if (_APP->debug) _USER->lv = 5;
    ListScene::willEnterScene();
    playMusic("main", {.volume = 0.7, .fadein = 1000});
    setupScrollView();
}

void GameList::enterScene() {
    // The tutorial runs only while tutor[3] is 0, with the screen locked from start to end.
    if (_USER->tutor[3] != 0) return;
    lockScreen();
    tutorStageList(firstRowSpot());
    unlockScreen();
}

void GameList::setupScrollView() {
    using enum StageRow::State;
    // A beginner gets stage 1 alone, whatever gold there is, and unlockGame is left as it was.
    const bool isBeginner = _USER->lv <= 1;
    if (!isBeginner) openAffordableStages();

    const int lastOpen = isBeginner ? 1 : _USER->unlockGame;
    for (const auto& row : scrollItem) {
        const int stageID = *row->data.id;
        // With lastOpen at 3, stages 1 to 3 are open, the next kTeasers are teasers and the rest
        // are hidden. An open stage whose fee is out of reach now shows as openButShort, except
        // stage 1, which is shown as open regardless.
        if (stageID <= lastOpen)
            row->show(stageID == 1 || isAffordable(row->data) ? open : openButShort, !isBeginner);
        else
            row->show(stageID <= lastOpen + kTeasers ? teaser : hidden, !isBeginner);
    }
    trimToVisibleRows();
}

void GameList::driftBanners(double contentY) {
    // Gives each row its distance from the middle of the view: with the content at -300 in a view
    // 400 high, a row at 500 gets 0.
    for (const auto& row : scrollItem) row->drift(row->y + contentY - scrollView->height() / 2);
}

} // namespace vemdrel
