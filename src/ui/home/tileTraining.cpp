/*
 * Follows one training from purchase to completion. Worker events and startAnimation() both end in
 * onProgress() or onFinished(), which show the name and the time. A tap branches on the job: none
 * opens the skill list, a finished one is completed, and a running one is offered a boost. Both
 * ways of completing meet in finishTraining(), which removes the job, raises the skill, charges
 * the gems, saves and shows the result.
 */
#include "src/ui/home/tileTraining.hpp"

#include "lib/fileSystem.hpp"
#include "src/player/_USER.hpp"
#include "src/player/jobs.hpp"
#include "src/player/servers.hpp"
#include "src/player/skills.hpp"
#include "src/ui/boostUserJob.hpp"
#include "src/ui/dialog/finishJob.hpp"

namespace vemdrel {
namespace {

/// Null for a job that the skill list did not make.
const Skill* skillOf(const Job& job) { return job.dataid ? _TRAINING->data.find(*job.dataid) : nullptr; }

void openSkillList() { storyboard->gotoScene("trainingList", SceneEffect::slideLeft, 500); }

} // namespace

TileTraining::TileTraining()
    : JobTile(kTrainingJob, {.imgPath = "img/tile/training.jpg",
                             .imgScale = 0.3,
                             .text = _("技能"),
                             .fontSize = titleSize(),
                             .padding = titlePadding(),
                             .isAutoCancel = false}) {
    opt.onRelease = guard([this] { onTap(); });
    addSubtitle({.text = _("SKILL"), .spacing = _("skill_letter_spacing", 6), .y = _("subtitle_bank_y", 36)});
    labelName = _SHADOW_LABEL({.fontSize = getFontSize() - 3, .maxWidth = 104, .shadowColor = {0, 0, 0, 150}},
                              {.parent = footer, .x = 7, .y = -29, .anchor = {0, 0.5}});
    badge = _GROUP({.parent = this, .isVisible = false},
                   {
                       _RECT({.w = 30, .h = 25, .bg = "#C0350A"}),
                       _BITMAP_LABEL({.text = "NEW", .font = "droid", .fontSize = 14}),
                   });
    hideInfo();
}

void TileTraining::startAnimation() {
    const Job* job = worker->getJob(kTrainingJob);
    if (!job) return setAlert(false);
    job->status == Job::Status::finished ? onFinished(*job) : onProgress(*job);
}

void TileTraining::checkNew() {
    // With `lvTraining` at 5 and the player at 7, skills of level 6 and 7 count, but 5 and 8 do
    // not.
    const auto isUnseen = [](const Skill& skill) { return skill.lv <= _USER->lv && skill.lv > _USER->lvTraining; };
    badge->isVisible = std::ranges::any_of(_TRAINING->data, isUnseen);
    // Worked out from the tile's present size, so a later resize needs another call.
    badge->setPosition(tile->width() / 2 - 18, tile->height() / 2 - 22);
}

void TileTraining::showPurchase(const std::string& name) {
    lockScreen();
    labelName->setText(name);
    footer->isVisible = true;
    // The screen is unlocked only when the flash completes.
    flash([] { unlockScreen(); });
}

void TileTraining::onTap() {
    if (_USER->tutor[4] == 0) return setHightLight(false);
    playSound("click");
    const Job* running = worker->getJob(kTrainingJob);
    // A job that matches no skill is cleared away like a missing one, so the list opens with the
    // slot free.
    if (!running || !skillOf(*running)) {
        worker->removeJob(kTrainingJob);
        hideAlert();
        return openSkillList();
    }

    // A copy, because finishTraining() removes the job from the worker and still reads it
    // afterwards.
    const Job job = *running;
    setHightLight(false);
    if (job.status == Job::Status::finished) {
        hideAlert();
        finishTraining(job);
    } else if (!job.name.empty()) {
        offerBoost(job);
    } else {
        worker->removeJob(kTrainingJob);
        hideInfo();
    }
}

void TileTraining::offerBoost(const Job& job) {
    boostUserJob(job, _("訓練中:") + " " + job.name, job.desc, guard([this, job](Dialog&, std::optional<Cost> payment) {
                     // The job is captured by value, since the answer comes later. An answer
                     // without payment costs 0 gems.
                     finishTraining(job, payment ? payment->gem : 0);
                 }));
}

void TileTraining::finishTraining(const Job& job, double gems) {
    worker->removeJob(kTrainingJob);
    // The job must belong to a known skill; onTap() has checked this on both paths here.
    const Skill& skill = *skillOf(job);
    // Fetched before the skill is raised, so the dialog describes the level just learnt. If there
    // is no further level, the job is dropped and no gems are taken.
    const SkillLevel* level = nextSkillLevel(skill);
    if (!level) {
        hideAlert();
        return hideInfo();
    }

    finishSkillLevel(skill, _USER->training[skill.id] + 1);
    _USER->gem -= gems;
    saveUser();
    syncUser();
    updateUserToServer();

    const Answer backToIdle = guard([this](Dialog& card) {
        hideAlert();
        hideInfo();
        card.hide();
    });
    // The job's icon is kept with the record, where it may have been damaged; the skill's is the game's own.
    storyboard->showOverlay<FinishJobDialog>({.icon = fileSystem->imgExists(job.icon) ? job.icon : skill.icon,
                                              .name = skill.name,
                                              .desc = level->desc,
                                              .onYes = backToIdle});
}

void TileTraining::onProgress(const Job& job) {
    showInfo(job);
    setAlert(false);
}

void TileTraining::onFinished(const Job& job) {
    const bool isTraining = skillOf(job) != nullptr;
    showInfo(job);
    setAlert(isTraining);
    // Removal comes last, after the final use of `job`.
    if (!isTraining) worker->removeJob(kTrainingJob);
}

void TileTraining::showInfo(const Job& job) {
    const Skill* skill = skillOf(job);
    if (!skill || !job.lv) return;
    const std::string name = fmt::format("{} Lv.{}", skill->name, *job.lv);
    // Compared with the last composed name, not with the label, so repeated events do not
    // overwrite a text that showPurchase() has set since.
    if (std::exchange(composedName, name) != name) labelName->setText(name);
    showProgress(job.amount, job.limit, job.countdown);
    footer->isVisible = true;
}

void TileTraining::hideInfo() { footer->isVisible = false; }

} // namespace vemdrel
