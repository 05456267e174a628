/*
 * Prepares the room for a match and plays its opening. willEnterScene clears what the last match
 * left, dresses the scene from _GM->game and moves the portraits, score bars and clock out of
 * view. enterScene then makes sure of the questions, notes the start time, runs either the tutor
 * match or the plain opening, and hands over to startRound. Both halves rely on isMatchOver, which
 * clearLastMatch resets and the ways out of the match set.
 */
#include "src/match/_GM.hpp"
#include "src/match/testMatch.hpp"
#include "src/player/_USER.hpp"
#include "src/scenes/room.hpp"
#include "src/ui/_TUTOR.hpp"
#include "src/ui/dialog/chat.hpp"
#include "src/ui/matchMusic.hpp"
#include "src/ui/missingQuestions.hpp"
#include "src/ui/room/answerButton.hpp"
#include "src/ui/room/clock.hpp"
#include "src/ui/room/labelCategory.hpp"
#include "src/ui/room/labelQuestion.hpp"
#include "src/ui/room/portrait.hpp"
#include "src/ui/room/scoreBar.hpp"
#include "src/ui/room/speedLine.hpp"
#include "src/ui/room/thinking.hpp"
#include "src/ui/statusBar.hpp"

namespace vemdrel {
namespace {

constexpr double kShade = 0.85;

// The match has to exist before the gold is taken, because the bet is read from its stage.
void buyIntoTestMatch() {
    initTestMatch(2, true);
    _USER->gold -= _GM->game->stage.bet;
    saveUser(true);
}

} // namespace

// Read afresh on each call, so a change to tutor[1] in mid-match changes the answer for the chat,
// the opening and the resume check alike.
bool Room::isTutorMatch() { return _USER->tutor[1] == 0; }

void Room::willEnterScene() {
    if (_STATUSBAR) _STATUSBAR->hide(true);
    if (isTutorMatch()) setUpTutorMatch();
    if (!_GM->game && isDebug()) buyIntoTestMatch();
    clearLastMatch();
    if (_GM->game) dressForMatch();
    waitInTheWings();
    storyboard->loadOverlay<ChatDialog>()->buildScrollView();
}

void Room::enterScene() {
    if (!fetchMissingQuestions([] { _GM->startPlay(); })) {
        // If the match was already marked over during the fetch, a way out has been chosen, and
        // going home as well would compete with it.
        if (!isMatchOver) leaveForHome();
        return;
    }
    _GM->game->timeStart = engine->now();
    // Played once out of sight, so that its picture is ready for the first press.
    set(answerAnimation, {.y = _TOP(-100), .scale = 1, .isVisible = true});
    answerAnimation->play();

    if (isTutorMatch()) {
        tutorMatch({.scene = this,
                    .showOpening = guard([this] { showOpening(); }),
                    .showSpeedLines = guard([this] { speedLine->show(); }),
                    .hideSpeedLines = guard([this] { speedLine->hide(); })});
        play(backgroundFilter, {.time = 3000, .alpha = kShade});
    } else {
        showOpening();
    }
    // The opening waits for seconds, and the match can end meanwhile, for instance after a long
    // absence. Starting a round then would bring back the tasks that cleanupRescouce had
    // cancelled.
    if (!isMatchOver) startRound();
}

void Room::clearLastMatch() {
    isMatchOver = false;
    comboMax = 1;
    // While it is hit-testable, this unseen cover catches the touches meant for the answer
    // buttons. openButtons lifts it once the options are shown.
    coverAnswer->isHitTestable = true;
    coverWrong->isVisible = false;
    thinking->stop();
    speedLine->hide();
    hideMarks();
    for (const Seat* side : {&user, &rival}) side->picture->chatBubble->hide();
    for (const auto& button : btnAns) button->isVisible = false;
    for (const auto& part :
         Children{labelRound, labelCategory, labelRoundPlus, labelQuestion, imgVendor, labelVendor, rectVender})
        part->alpha = 0;
}

void Room::dressForMatch() {
    const Game& game = *_GM->game;
    playMatchMusic();
    backgroundImg->setImg(game.stage.imgBg);
    backgroundFilter->setImg(_GM->isBossBattle() && !game.isKeepNormalColor ? "img/ui/room_shadow_boss.png"
                                                                            : "img/ui/room_shadow.png");

    user.picture->setName(getUserName());
    user.picture->setImg(_USER->picPath, _USER->picDir);
    rival.picture->setName(game.rivalName);
    rival.picture->setImg(game.rivalPicPath, game.rivalPicDir);
    user.scoreBar->reset();
    rival.scoreBar->reset();
    clock->reset(game.stage.time);
}

// These are the starting values for the tweens in showOpening. A property moved or hidden here has
// to be brought back there, so change the two together.
void Room::waitInTheWings() {
    set(user.picture, {.x = _LEFT(-100), .y = _TOP(-100)});
    set(rival.picture, {.x = _RIGHT(-100), .y = _TOP(-100)});
    set(clock, {.scale = 0.1, .alpha = 0, .isVisible = false});
    set(user.scoreBar, {.right = _LEFT(), .alpha = 0});
    set(rival.scoreBar, {.left = _RIGHT(), .alpha = 0});
    backgroundFilter->alpha = 0;
    backgroundImg->setScale(1.2);
}

// The waits add up to 2500 ms, or 1500 in the tutor match, which skips the zoom and the first
// pause. The shade needs 3500 ms in the plain opening, so it is still darkening when the first
// round starts.
void Room::showOpening() {
    if (isTutorMatch()) {
        backgroundImg->setScale(1);
        play(backgroundFilter, {.time = 3000, .alpha = kShade});
    } else {
        play(backgroundImg, {.time = 3500, .easing = outQuad, .scale = 1});
        play(backgroundFilter, {.delay = 500, .time = 3000, .alpha = kShade});
        _WAIT(1000);
    }
    play(user.picture, {.x = _LEFT(50), .y = _TOP(50)});
    play(rival.picture, {.x = _RIGHT(50), .y = _TOP(50)});
    _WAIT(500);
    play(user.scoreBar, {.easing = outQuad, .x = _LEFT(20), .alpha = 1});
    play(rival.scoreBar, {.easing = outQuad, .x = _RIGHT(20), .alpha = 1});
    clock->isVisible = true;
    play(clock, {.easing = outQuad, .scale = 1, .alpha = 1});
    _WAIT(1000);
}

} // namespace vemdrel
