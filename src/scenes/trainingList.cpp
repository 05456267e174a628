/*
 * Shows the skills that can be trained and sells their next levels. On each visit the rows are
 * sorted by the player's level, and newly opened ones are revealed one after another under a
 * screen lock. Pressing a row starts a task that offers the next level, passes an accepted offer
 * to userPayCost, and ends in startTraining, which queues the job, takes the price, saves and goes
 * home.
 */
#include "src/scenes/trainingList.hpp"

#include "src/player/_USER.hpp"
#include "src/player/jobs.hpp"
#include "src/player/servers.hpp"
#include "src/player/skills.hpp"
#include "src/scenes/home.hpp"
#include "src/ui/dialog/buySkill.hpp"
#include "src/ui/payCost.hpp"
#include "src/ui/statusBar.hpp"

namespace vemdrel {
namespace {

/// A training counts in percent.
Job trainingOf(const Skill& skill, int level) {
    // Spreads the level's time over 100 units: a time of 3600 gives a speed of 36 for each
    // percent.
    return {.id = kTrainingJob,
            .limit = 100,
            .unit = 1,
            .speed = skill.def[level].time / 100,
            .type = "_TRAINING",
            .name = skill.title(level),
            .dataid = skill.id,
            .desc = skill.def[level].desc,
            .icon = skill.icon,
            .lv = level};
}

/// Waits until the offer has left the screen.
bool isOfferAccepted(const Job& training, const Cost& cost) {
    // Shared between the dialog's callback and the waiting task, so the flag lasts as long as
    // either needs it.
    const auto isAccepted = std::make_shared<bool>(false);
    const auto accept = [isAccepted](Dialog& dialog) {
        // The wait ends a frame after the dialog gives its lock back, and the list must not be left in between.
        if (!std::exchange(*isAccepted, true)) lockScreen();
        dialog.hide();
    };
    _WAIT(storyboard->showOverlay<BuySkillDialog>({.icon = training.icon,
                                                   .title = training.name,
                                                   .desc = training.desc,
                                                   .gold = cost.gold,
                                                   .gem = cost.gem,
                                                   .onYes = accept}));
    // Gives back the single lock that accept took, however often it was pressed. A declined offer
    // took none.
    if (*isAccepted) unlockScreen();
    return *isAccepted;
}

// addJob binds the training in front and userPayCost supplies the rest, so the job must stay the
// first parameter. The job and the price are both entered before saveUser, so that one save holds
// them together.
void startTraining(const Job& training, const Cost& cost, const ResourceCheck& diff) {
    worker->addJob(training);
    _USER->gem -= cost.gem;
    _USER->gold -= cost.gold;
    saveUser();
    syncUser();
    playSound("collect");
    _STATUSBAR->dropIcon({.gold = cost.gold, .gem = diff.gemNeed});
    // The name is copied, because the training is only a reference here and the callback runs
    // later.
    storyboard->gotoScene("home", SceneEffect::slideRight, 500,
                          [name = training.name] { storyboard->getScene<Home>()->tileTraining->showPurchase(name); });
}

/// The purchase of a skill's next level. It waits, so it belongs in a task.
void addJob(const Skill& skill) {
    const SkillLevel* next = nextSkillLevel(skill);
    // Trainings share one job id, so a second cannot be offered while one is running.
    if (!next || worker->getJob(kTrainingJob)) return;
    // The job carries the level to be reached: a skill trained to level 2 is offered level 3.
    const Job training = trainingOf(skill, _USER->training[skill.id] + 1);
    playSound("click");
    if (isOfferAccepted(training, *next)) userPayCost(_("訓練費不足"), *next, std::bind_front(startTraining, training));
}

} // namespace

void TrainingList::createScene() {
    loadSound("click", "sound/click.mp3");
    loadSound("collect", "sound/collect.mp3");

    ListScene::createScene();
    // Over the button and the list, whose touches it leaves to them.
    _IMG("img/filter/2.png", {.w = _W, .h = _H, .alpha = 0.3})->isTouchThrough = true;
    for (const Skill& skill : _TRAINING->data) {
        const auto row = scrollItem.emplace_back(_UI<SkillRow>({skill}, {}));
        addRow(row, [skill] { _SYNC([skill] { addJob(skill); }); });
    }
    addMoreMarker();
}

void TrainingList::willEnterScene() {
    ListScene::willEnterScene();
    setupScrollView();
}

void TrainingList::enterScene() {
    lockScreen();
    showUnlockAnimation();
    // Saved after the reveal, which raises lvTraining; otherwise the same rows would be revealed
    // again after a restart.
    saveUser(true);
    if (_USER->tutor[5] != 0) return unlockScreen();
    // The reveal may have carried the first row out of view.
    scrollView->scrollTo({.pos = ScrollPos::top});
    tutorSkillList(firstRowSpot());
}

// Takes a player at level 10 whose lvTraining is 7: a skill of level 5 is open, one of level 9 is
// fresh and queued for the reveal, and one of level 12 is locked. Only the first kTeasers locked
// rows, in list order, are shown as teasers. The trimming comes last because it depends on which
// rows are hidden.
void TrainingList::setupScrollView() {
    using enum SkillRow::State;
    itemUnlock.clear();
    int lockedRows = 0;
    for (const auto& row : scrollItem) {
        if (row->skill.lv > _USER->lv)
            row->show(++lockedRows <= kTeasers ? teaser : hidden);
        else if (row->skill.lv > _USER->lvTraining)
            itemUnlock.emplace_back(row)->show(fresh);
        else
            row->show(open);
    }
    trimToVisibleRows();
}

void TrainingList::showUnlockAnimation() {
    // The queue is emptied before the first wait, so the loop runs over its own list and no row is
    // revealed twice.
    for (const auto& row : std::exchange(itemUnlock, {})) {
        scrollView->scrollTo({.pos = ScrollPos::center, .y = row->y, .time = 500});
        _WAIT(500);
        row->reveal();
        _WAIT(1500);
        _USER->lvTraining = _USER->lv;
    }
}

} // namespace vemdrel
