/*
 * Puts up a black screen with a thin bar, removes the other loaded scenes and the state kept with
 * them, then loads jobs, quiz and scenes again and goes home. Removal has to finish before loading
 * starts, because both work on the same worker and quiz.
 */
#include "src/scenes/reload.hpp"

#include "src/data/tables.hpp"
#include "src/match/_QUIZ.hpp"
#include "src/player/_USER.hpp"
#include "src/player/jobs.hpp"
#include "src/scenes/preload.hpp"
#include "src/ui/_TUTOR.hpp"
#include "src/ui/statusBar.hpp"

namespace vemdrel {

void reload() { storyboard->gotoScene("reload", SceneEffect::fadeIn, 200); }

void Reload::createScene() {
    _RECT({.w = _W, .h = _H, .bg = "#000"});
    progress = _PROGRESS({.width = 60, .height = 5, .bg = {0, 0, 0, 0}, .color = "#ccc"}, {.y = -30});
}

void Reload::willEnterScene() {
    isAutoRemove = true;
    lockScreen();
    if (_STATUSBAR) _STATUSBAR->hide(true);
    showProgress(0);
}

void Reload::enterScene() {
    _WAIT(300);
    // On slow frames the fade may not have let go of the last scene yet.
    _WAIT([] { return storyboard->isGotoSceneRunning; });
    removeAllScene();
    reloadAllScene();
    storyboard->gotoScene("home", SceneEffect::fadeIn, 500);
    unlockScreen();
}

void Reload::removeAllScene() {
    worker->unload();
    for (const char* job : {kBankJob, kTrainingJob}) worker->removeListener(job);

    // This scene is skipped because its own enterScene is still running the removal.
    for (const std::string& loaded : storyboard->loadedIds())
        if (loaded != id) storyboard->removeScene(loaded);
    storyboard->displayHistory.clear();

    reloadTables();
    *_TUTOR = {};
    _QUIZ->reset();
}

void Reload::reloadAllScene() {
    worker->load(_USER->jobs);
    worker->start();
    _QUIZ->load(guard([this] { showProgress(10); }), guard([this] { showProgress(20); }));
    preloadScenes(*progress, 20, 100);
    // The preload may stop short of its end value, so the bar is filled by hand.
    showProgress(100);
    _WAIT(200);
}

} // namespace vemdrel
