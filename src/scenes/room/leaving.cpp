/*
 * Handles the ways out of a match: giving up, staying away too long, and the change of scene that
 * ends it. cleanupRescouce marks the match over, blocks the buttons and cancels the round's tasks,
 * so that no round plays on behind the next scene. leaveFor then asks for that scene, waiting
 * first if another change is still running.
 */
#include "platform/clock.hpp"
#include "src/match/_GM.hpp"
#include "src/scenes/room.hpp"
#include "src/ui/dialog/giveup.hpp"
#include "src/ui/dialog/waitRival.hpp"
#include "src/ui/room/thinking.hpp"

namespace vemdrel {
namespace {

/// Seconds in the background that forfeit the match: long enough to look an answer up.
constexpr double kForfeitAbsence = 20;

} // namespace

void Room::askToGiveUp() {
    storyboard->showOverlay<GiveupDialog>({.onYes = guard([this](Dialog& question) {
                                               question.hide();
                                               // The match may have ended while the question was on
                                               // screen. A late yes then only closes the dialog.
                                               if (isMatchOver || !_GM->game) return;
                                               cleanupRescouce();
                                               _GM->game->roomStatus = RoomStatus::hostGiveup;
                                               leaveFor("report", SceneEffect::fadeIn, 500);
                                           })});
}

void Room::showDialogWaitRival(double seconds) {
    storyboard->showOverlay<WaitRivalDialog>();
    storyboard->getScene<WaitRivalDialog>()->setCountdown(seconds);
}

void Room::applicationSuspend() {
    if (_GM->game) _GM->game->timeLocalSuspend = phone->clock.now();
}

void Room::applicationResume() {
    if (isTutorMatch() || isMatchOver || !_GM->game) return;
    Game& game = *_GM->game;
    const double now = phone->clock.now();
    // Without a recorded suspend the absence comes to 0, and play goes on.
    const double away = now - game.timeLocalSuspend.value_or(now);
    game.timeLocalResume = now;
    // An absence of 19.9 seconds is forgiven and one of 20 is not. A negative one, from a clock
    // that was set back, proves nothing and also leads to the reconnect scene.
    if (away >= 0 && away < kForfeitAbsence) return;
    cleanupRescouce();
    storyboard->hideOverlay();
    leaveFor("reconnectRoom", SceneEffect::wait, 0);
}

// Giving up runs this before leaving, and exitScene runs it again, so whatever is added here must
// bear repeating.
void Room::cleanupRescouce() {
    isMatchOver = true;
    coverAnswer->isHitTestable = true;
    _CO->cancel(coPlayRound);
    _CO->cancel(coplayRoundEnd);
    thinking->stop();
}

/// The change to this scene lasts into round 1, and the scene manager would drop another asked for meanwhile.
void Room::leaveFor(const std::string& scene, SceneEffect effect, double time) {
    isMatchOver = true;
    if (!storyboard->isGotoSceneRunning) return storyboard->gotoScene(scene, effect, time);
    // The task keeps its own copy of the scene name, since the caller's string may be gone by the
    // time the wait ends.
    _SYNC([scene, effect, time] {
        _WAIT([] { return storyboard->isGotoSceneRunning; });
        storyboard->gotoScene(scene, effect, time);
    });
}

void Room::exitScene() {
    cleanupRescouce();
    storyboard->hideOverlay();
}

void Room::didExitScene() {
    backgroundImg->setImg();
    backgroundFilter->setImg();
}

} // namespace vemdrel
