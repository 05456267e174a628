#include "lib/kelvoEx.hpp"
#include "src/player/_USER.hpp"
#include "src/ui/_TUTOR.hpp"
#include "src/ui/_TUTOR/coachMark.hpp"

namespace vemdrel {
namespace {

constexpr double kStartingGold = 100;

void lockInput() { lockScreen(); }

Ref<CoachMark> beginStep() {
    _TUTOR->isRunning = true;
    return _UI<CoachMark>({.parent = storyboard->_LAYER_TUTOR});
}

/// Fades the mark in, and gives up one count of the lock until the player taps.
void present(CoachMark& mark) {
    play(mark.dim, {.alpha = 0.8});
    play(mark.arrow, {.alpha = 1});
    play(mark.caption, {.alpha = 1});
    _WAIT(500);
    unlockScreen();
    mark.waitForTap();
}

void finishStep(CoachMark& mark, int step) {
    play(&mark, {.alpha = 0});
    _WAIT(600);
    mark.removeSelf();
    _USER->tutor[step] = 1;
    saveUser(true);
    _TUTOR->isRunning = false;
}

/// The tile itself lies under the dim, so a light of the same size takes its taps.
void takeTapsOnTile(CoachMark& mark, const TileSpot& tile, Action onTap) {
    const auto light = _RECT({.parent = &mark,
                              .x = tile.center.x,
                              .y = tile.center.y,
                              .w = tile.faceSize.x,
                              .h = tile.faceSize.y,
                              .alpha = 0,
                              .blendMode = BlendMode::add});
    mark.takeTapsOn(light, std::move(onTap));
    light->touch.connect(light->guard([&face = *light](const TouchEvent& event) {
        if (event.phase == TouchEvent::Phase::began) face.alpha = 0.5;
        if (event.phase == TouchEvent::Phase::cancelled || !face.contentBounds().contains({event.x, event.y}))
            face.alpha = 0;
        return false;
    }));
}

/// Hangs the caption from a point `distance` above the arrow.
void sayAboveArrow(CoachMark& mark, const std::string& text, double distance) {
    mark.say(text, {0, mark.arrow->y - distance});
}

double aboveTile(const TileSpot& tile) { return tile.center.y - tile.size.y / 2 - 30; }

void spotlightRow(CoachMark& mark, const RowSpot& row) {
    mark.spotlight({0, row.y}, {row.size.x * 3, row.size.y * 1.2});
}

} // namespace

void tutorBank(const TileSpot& tile) {
    lockScreen();
    const auto mark = beginStep();
    mark->spotlight(tile.center, {tile.size.x * (tile.size.x < _CX ? 1.3 : 1.8), tile.size.y * 1.3});
    mark->pointFrom({-20, aboveTile(tile)}, -0.3, -110);
    mark->caption->setWidth(_W);
    sayAboveArrow(*mark, _("『銀行』會定時發放獎勵金\n別忘了隨時回來檢查\n\n點一下試試看！\n"), 170);
    takeTapsOnTile(*mark, tile, [harvest = tile.onRelease] {
        lockScreen();
        harvest();
    });
    _WAIT(500);
    present(*mark);
    finishStep(*mark, 2);
    unlockScreen();
}

void tutorStageList(const RowSpot& firstRow) {
    const auto mark = beginStep();
    spotlightRow(*mark, firstRow);
    mark->pointFrom({_LEFT(120), firstRow.y + 70}, -0.3, 20);
    mark->say(_("城市會隨等級增加逐漸開放\n但需要入場費才能進入挑戰\n"), {0, firstRow.y + 120});
    mark->takeTapsOn(mark->dim, lockInput);
    _WAIT(500);
    present(*mark);
    finishStep(*mark, 3);
}

void tutorTraining(const TileSpot& tile) {
    const auto mark = beginStep();
    mark->spotlight(tile.center, {tile.size.x * 1.1, tile.size.y * 1.5});
    mark->pointFrom({tile.center.x - 20, aboveTile(tile)}, 0.3, 100);
    sayAboveArrow(*mark, _("『技能』可以訓練多種提升比賽成績的能力, 點一下試試看！"), 120);
    takeTapsOnTile(*mark, tile, lockInput);
    present(*mark);
    finishStep(*mark, 4);
    tile.onRelease();
    // Step 5 follows in the skill list, and clears the flag when it ends. A training of the player's own, to finish or
    // to speed up, keeps the tile from opening the list, and then nothing would clear it.
    const Ref<Scene>& shown = storyboard->displayScene;
    _TUTOR->isRunning = _USER->tutor[5] == 0 && shown && shown->id == Storyboard::getSceneId("trainingList");
}

void tutorSkillList(const RowSpot& firstRow) {
    const auto mark = beginStep();
    spotlightRow(*mark, firstRow);
    mark->pointFrom({0, firstRow.y + 100}, -0.3, 50);
    mark->say(_("技能會隨等級逐漸開放\n而且可以重複訓練\n多多加強技能，提升比賽優勢！\n"), {0, firstRow.y + 150});
    mark->takeTapsOn(mark->dim, {});
    _WAIT(500);
    present(*mark);
    finishStep(*mark, 5);
}

void tutorRewards(double goldLineY) {
    lockScreen();
    const auto mark = beginStep();
    mark->spotlight({0, goldLineY + 10}, {160, 160});
    mark->say(_("輸家必須支付贏家獎金\n包含連續答對金幣加成\n\n\n不論輸贏都有經驗值\n請多多挑戰提升實力\n"), {0, -170});
    mark->takeTapsOn(mark->dim, lockInput);
    play(mark->dim, {.alpha = 0.85});
    play(mark->caption, {.time = 1000, .alpha = 1});
    _WAIT(1500);
    unlockScreen(true);
    mark->waitForTap();

    _USER->gold = kStartingGold;
    saveUser(true);
    finishStep(*mark, 6);
    unlockScreen(true);
}

} // namespace vemdrel
