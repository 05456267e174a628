/*
 * Builds the practice match, then walks the player through four captions: the player, the rival,
 * the clock and the goal. Each of these places the marks, brings them in and ends in
 * `awaitPlayer`, which opens the input lock until a tap on the dim closes it again. They must run
 * in this order, as each starts from the zoom, mask and opacity that the one before left.
 */
#include "lib/kelvoEx.hpp"
#include "src/match/_GM.hpp"
#include "src/ui/_TUTOR.hpp"
#include "src/ui/_TUTOR/coachMark.hpp"

namespace vemdrel {
namespace {

void awaitPlayer(CoachMark& mark) {
    // Input stays locked for this half second, so a tap cannot skip a caption that is still coming
    // in.
    _WAIT(500);
    unlockScreen(true);
    mark.waitForTap();
}

void fadeWords(CoachMark& mark, double alpha) {
    play(mark.arrow, {.alpha = alpha});
    play(mark.caption, {.alpha = alpha});
}

// Moving the scene right and down brings its top left corner towards the middle; a negative `x`
// does the same for the top right one.
void zoomToCorner(Group& scene, double x) { play(&scene, {.easing = outQuad, .x = x, .y = _H / 4 - 10, .scale = 1.5}); }

// Slides the hole along x only, so its height and size stay as `showPlayer` set them. The wait
// lets the old words fade before the caller replaces them.
void moveSpotlight(Group& scene, CoachMark& mark, double x) {
    fadeWords(mark, 0);
    play(&scene, {.x = 0, .y = 0, .scale = 1});
    play(mark.dim, {.maskX = x});
    _WAIT(500);
}

void showPlayer(Group& scene, CoachMark& mark) {
    mark.spotlight({_LEFT(50), _TOP(60)}, {200, 200});
    mark.pointFrom({-30, _TOP(160)}, -0.3, 10);
    mark.say(_("這是你!"), {0, _TOP(200)});
    play(mark.dim, {.time = 200, .alpha = 0.5});
    fadeWords(mark, 1);
    zoomToCorner(scene, 80);
    awaitPlayer(mark);
}

void showRival(Group& scene, CoachMark& mark) {
    moveSpotlight(scene, mark, _RIGHT(50));
    mark.pointFrom({70, _TOP(160)}, 0.25, -18);
    mark.say(_("這是對手!"), {55, _TOP(200)});
    fadeWords(mark, 1);
    zoomToCorner(scene, -80);
    awaitPlayer(mark);
}

void showClock(Group& scene, CoachMark& mark) {
    moveSpotlight(scene, mark, 0);
    mark.pointFrom({0, _TOP(160)}, 0.3, -50);
    mark.say(_("10秒之內回答問題，\n速度越快分數越高。\n"), {0, _TOP(220)});
    fadeWords(mark, 1);
    awaitPlayer(mark);
}

void showGoal(CoachMark& mark) {
    mark.caption->setFontSize(22);
    mark.caption->setText(_("獲得高分擊敗對手！"));
    // The clock step left the caption opaque, so it needs no fade and simply drops in from four
    // times its size.
    mark.caption->setScale(4);
    play(mark.caption, {.easing = outBounce, .scale = 1});
    mark.dim->mask.reset();
    play(mark.arrow, {.alpha = 0});
    awaitPlayer(mark);
}

} // namespace

void setUpTutorMatch() {
    const std::string cover = "img/cover/19.jpg";
    // A boss left in the last match record would take the instructor's place.
    _GM->reset();
    _GM->initGame({.stage = _GM->createStage(1, {.imgBg = "img/bg/4.jpg", .imgCover = cover}),
                   .rivalAI = createAI({.stageID = 1,
                                        .name = _("指導員"),
                                        .gender = Gender::male,
                                        .fast = 2,
                                        .slow = 5,
                                        .hit = 50,
                                        .picPath = "img/avatar/coach.png",
                                        .coverPath = cover}),
                   .lookup = _GM->createLookup({.delay = 3000})});
    _GM->setOnlineInfo(processQuizSet(getTutorQuizSet()));
    _GM->startPlay();
}

void tutorMatch(const MatchSpot& match) {
    _TUTOR->isRunning = true;
    lockScreen();
    match.showOpening();

    const auto mark = _UI<CoachMark>({.parent = match.scene});
    mark->caption->setFontSize(secondFontSize() + 1);
    // This handler serves all four waits. Locking at the tap keeps further touches out while the
    // marks move on.
    mark->takeTapsOn(mark->dim, [] { lockScreen(); });
    showPlayer(*match.scene, *mark);
    showRival(*match.scene, *mark);
    showClock(*match.scene, *mark);
    match.showSpeedLines();
    showGoal(*mark);

    match.hideSpeedLines();
    play(mark->caption, {.time = 200, .alpha = 0});
    play(mark->dim, {.alpha = 0});
    // Gives the fades time to end before the mark is removed; input is still locked from the last
    // tap.
    _WAIT(500);
    mark->removeSelf();
    unlockScreen(true);
    _TUTOR->isRunning = false;
}

} // namespace vemdrel
