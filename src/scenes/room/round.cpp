/*
 * Plays the match round by round in tasks. startRound resets the state of the round and starts
 * playRound, which presents the question, opens the buttons and ticks once a second until both
 * sides are settled. playRoundEnd then shows the right answer and either starts the next round or
 * leaves for the report. The handles coPlayRound and coplayRoundEnd are kept so that
 * cleanupRescouce can stop either task.
 */
#include "platform/clock.hpp"
#include "src/match/_GM.hpp"
#include "src/scenes/room.hpp"
#include "src/ui/room/answerButton.hpp"
#include "src/ui/room/clock.hpp"
#include "src/ui/room/labelCategory.hpp"
#include "src/ui/room/labelQuestion.hpp"
#include "src/ui/room/speedLine.hpp"
#include "src/ui/room/thinking.hpp"

namespace vemdrel {
namespace {

/// A set that is shorter than its match leaves rounds blank, which nobody can win.
Quiz questionOfRound() { return _GM->getQuiz() ? *_GM->getQuiz() : Quiz(); }

} // namespace

void Room::startRound(int round) {
    Game& game = *_GM->game;
    game.story = {};
    // Cleared before the task starts, because two flags left set from the last round would end the
    // new one at its first tick.
    game.isHostActionUpdate = game.isGuestActionUpdate = false;
    game.countdown = 0;
    game.roundNow = round;
    _GM->saveLog();
    _CO->cancel(coPlayRound);
    coPlayRound = _SYNC(guard([this] { playRound(); }));
}

void Room::playRound() {
    const auto game = _GM->game;
    playRoundBegin();
    // The tick after the last second settles both sides at the latest.
    for (int number = 1;; ++number) {
        tick(number);
        if (game->isHostActionUpdate && game->isGuestActionUpdate) break;
        _WAIT(1000);
    }
    // The ending needs a task of its own: it calls startRound, which cancels coPlayRound, and
    // inside playRound it would cancel itself.
    coplayRoundEnd = _SYNC(guard([this] { playRoundEnd(); }));
}

// The waits make 4700 ms in all. The buttons open 1000 ms before the end, so the first tick falls
// one second after the player can answer.
void Room::playRoundBegin() {
    const Quiz quiz = questionOfRound();
    hideMarks();
    set(coverWrong, {.alpha = 0, .isVisible = false});
    clock->reset();
    setQuestion(quiz);
    announceRound();
    _WAIT(1700);
    revealQuestion(quiz);
    _WAIT(2000);
    openButtons(quiz);
    _WAIT(1000);
}

void Room::setQuestion(const Quiz& quiz) {
    // Hidden first, so that the new text and logo are not seen before revealQuestion fades them
    // in.
    for (const auto& part : Children{labelQuestion, imgVendor, labelVendor, rectVender}) part->alpha = 0;
    labelQuestion->setText(quiz.q);
    labelCategory->setText(quiz.c2);
    const std::string& source = _GM->game->stage.quizSrc;
    // The logo has to be set before it is scaled, as the scale depends on its width. On a screen
    // 320 wide, 96 remain between the bubbles: a logo 480 wide is drawn at 0.2, and one of up to
    // 240 stays at 0.4.
    imgVendor->setImg(quizLogoPath(source.empty() ? i18n->getLanguage() : source, quiz).value_or(""), Dir::tmp);
    // It stands between the two speech bubbles, which reach 112 in from the edges.
    imgVendor->setScale(std::min(0.4, (_W - 2 * 112) / std::max(imgVendor->width(), 1.0)));
    labelVendor->setText(quiz.vx.empty() ? __("本題由「%s」提供", quiz.v) : quiz.vx);
}

void Room::announceRound() {
    const Game& game = *_GM->game;
    const bool isLast = game.roundNow == game.stage.round;
    // Used as the second step of a sequence: the label grows in for 400 ms, stays for 1000, then
    // fades.
    const TweenOptions fadeLater{.delay = 1000, .alpha = 0};
    labelRound->setText(isLast ? _("最後一題") : __("第  %d  題", game.roundNow));
    set(labelRound, {.scale = 0.1, .alpha = 0.1});
    play(labelRound, {{.time = 400, .easing = outBack, .scale = 1, .alpha = 1}, fadeLater});
    play(labelCategory, {{.time = 400, .easing = outQuad, .alpha = 1}, fadeLater});
    if (!isLast) return;
    set(labelRoundPlus, {.scale = 0.1, .alpha = 0.1});
    play(labelRoundPlus, {{.delay = 300, .easing = outElastic, .scale = 1, .alpha = 1}, {.delay = 600, .alpha = 0}});
}

void Room::revealQuestion(const Quiz& quiz) {
    const TweenOptions fadeIn{.time = 1000, .alpha = 1};
    play(labelQuestion, fadeIn);
    if (!quiz.p.empty()) play(imgVendor, fadeIn);
    if (quiz.v.empty()) return;
    play(rectVender, fadeIn);
    play(labelVendor, fadeIn);
}

void Room::openButtons(const Quiz& quiz) {
    // Buttons count from 1 and quiz.o from 0.
    for (int option = 1; option <= btnAns.size(); ++option) btnAns[option]->showOption(quiz.o[option - 1]);
    // Lifted only after the options are shown, so no press can land on a button that still carries
    // the last round's text.
    coverAnswer->isHitTestable = false;
    thinking->start();
    _GM->game->timeUserChangedRoomProperty = phone->clock.now();
}

// With a stage time of 10, ticks 1 to 10 show 9 down to 0, and tick 11 leaves the clock alone and
// only checks the answers. The speed lines start at tick 9 if the player's answer is not shown
// yet. A side that has answered keeps its gauge where it stopped.
void Room::tick(int number) {
    Game& game = *_GM->game;
    const int time = game.stage.time;
    game.countdown = number;
    if (number <= time) {
        clock->setLabel(time - number);
        if (!game.isHostActionUpdate) clock->seGaugeUser(number);
        if (!game.isGuestActionUpdate) clock->seGaugeRival(number);
    }
    if (number >= time - 1 && !game.story.user.isAnswerShow) speedLine->show();
    checkActionUpdate(Side::user);
    checkActionUpdate(Side::rival);
}

void Room::playRoundEnd() {
    const auto game = _GM->game;
    _WAIT(1500);
    singleOutRightAnswer();
    _WAIT(1500);
    const TweenOptions fadeOut{.time = 300, .alpha = 0};
    for (const auto& button : btnAns) play(button, fadeOut);
    for (const auto& part : Children{labelQuestion, imgVendor, labelVendor, rectVender}) play(part, fadeOut);
    _WAIT(800);
    _GM->saveLog();
    if (game->roundNow < game->stage.round) return startRound(game->roundNow + 1);
    game->roomStatus = RoomStatus::end;
    leaveFor("report", SceneEffect::fadeIn, 500);
}

void Room::singleOutRightAnswer() {
    thinking->stop();
    for (const auto& mark : {user.imgYes, user.imgNo, rival.imgYes, rival.imgNo})
        play(mark, {.time = 300, .easing = inQuad, .alpha = 0});
    // The right answer is numbered from 1, like the buttons.
    const int right = questionOfRound().a;
    for (int option = 1; option <= btnAns.size(); ++option)
        option == right ? btnAns[option]->tintCorrect() : btnAns[option]->fadeAway();
}

} // namespace vemdrel
