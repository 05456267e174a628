/*
 * Settles and reveals each side's answer in a round. A press locks the buttons and is recorded
 * shortly afterwards by setUserAnswer, while checkActionUpdate handles scripted answers and
 * time-outs for both sides. Both paths go through settle, which must fill the story entry first
 * because the verdict and the marks are drawn from it. A settled flag for each side keeps a second
 * answer out of the same round.
 */
#include "src/match/_GM.hpp"
#include "src/player/_USER.hpp"
#include "src/scenes/room.hpp"
#include "src/ui/room/answerButton.hpp"
#include "src/ui/room/combo.hpp"
#include "src/ui/room/portrait.hpp"
#include "src/ui/room/scoreBar.hpp"
#include "src/ui/room/speedLine.hpp"
#include "src/ui/room/thinking.hpp"

namespace vemdrel {
namespace {

// Returns a reference, so that settle can set the flag through it. The player is the host, the
// rival the guest.
bool& isSettled(Game& game, Side side) {
    return side == Side::user ? game.isHostActionUpdate : game.isGuestActionUpdate;
}

/// No action is a time-out.
void settle(Game& game, Side side, std::optional<RoundAction> action) {
    // Without a question, even a given answer counts as wrong. A time-out leaves answerIdx empty,
    // which sets it apart from a wrong choice.
    const Quiz* quiz = _GM->getQuiz();
    isSettled(game, side) = true;
    game.story[side] = {.isActionUpdate = true,
                        .isCorrect = action && quiz && action->answer == quiz->a,
                        .answerIdx = action ? std::optional(action->answer) : std::nullopt,
                        .answerTime = action ? action->seconds : 0};
}

void jolt(Borrowed<DisplayObject> scene) {
    play(scene, {{.time = 50, .y = -1},
                 {.time = 50, .y = 1},
                 {.time = 50, .y = -1},
                 {.time = 50, .y = 1},
                 {.time = 50, .y = 0}});
}

} // namespace

// Shows the press at once but hands the answer over 400 ms later. The clock may settle a time-out
// in between, which is why setUserAnswer checks again.
void Room::pressAnswer(int option) {
    // A finger that stays down keeps its button past the time-out, and could answer the next question unseen.
    if (!isAwaitingAnswer()) return;
    coverAnswer->isHitTestable = true;
    playSound("hit");
    // The flash grows by 0.2 for each step of the best run: a run of 1 gives 1, a run of 4 gives
    // 1.6, and from 21 on it stays at 5.
    const double scale = std::min(1 + (comboMax - 1) * 0.2, 5.0);
    set(answerAnimation, {.x = btnAns[option]->x, .y = btnAns[option]->y - 6, .scale = scale, .isVisible = true});
    answerAnimation->play();
    delay(600, guard([this] { answerAnimation->isVisible = false; }));
    delay(400, guard([this, option] { setUserAnswer(option); }));
}

void Room::setUserAnswer(int option) {
    if (!_GM->game || _GM->game->isHostActionUpdate) return;
    Game& game = *_GM->game;
    // The count runs upwards, and checkActionUpdate reveals an action at the first count above its
    // second. A press at count 7 is therefore stored as 6, and the clamp keeps the value within 0
    // to 9.
    const int second = std::clamp(game.countdown - 1, 0, 9);
    game.ha = setRoundAction(game.ha, option, second, game.roundNow, game.stage.round);
    game.hs = setRoundBouns(game.hs, getUserScorePlus(), game.roundNow, game.stage.round);
    settle(game, Side::user, RoundAction{option, second});
    showUserAnswer(option);
}

/// Reveals a scripted answer in the tick after its second, and settles a time-out.
void Room::checkActionUpdate(Side side) {
    Game& game = *_GM->game;
    if (isSettled(game, side)) return;
    std::optional<RoundAction> action;
    // Past the stage's time no action is looked up, so the empty one is settled as a time-out.
    if (game.countdown <= game.stage.time) {
        action = getRoundAction(side == Side::user ? game.ha : game.ga, game.roundNow, game.stage.round);
        // An action for second 4 waits through count 4 and is revealed at count 5.
        if (!action || action->seconds >= game.countdown) {
            if (side == Side::rival) remarkWhileThinking();
            return;
        }
    }
    settle(game, side, action);
    _GM->saveLog();
    side == Side::user ? showUserAnswer(game.story.user.answerIdx) : showRivalAnswer();
}

void Room::showUserAnswer(std::optional<int> option) {
    Story::Entry& answer = _GM->game->story.user;
    answer.isAnswerShow = true;
    // A time-out comes without a press, so the buttons may still be open here.
    coverAnswer->isHitTestable = true;
    speedLine->hide();
    if (!_GM->getQuiz()) return;

    // The lock tint goes on all the buttons first, so that the verdict tint below stays on top for
    // the chosen one.
    for (const auto& button : btnAns) button->tintLock();
    if (answer.isCorrect) {
        playSound("user_correct");
        ++_USER->correct;
        // Only an action can be correct, so the option holds a value here. After a time-out it is
        // empty, hence the test in the other branch.
        btnAns[*option]->tintCorrect();
        showCombo();
    } else {
        playSound("user_wrong");
        ++_USER->wrong;
        if (option) btnAns[*option]->tintWrong();
        flashRed();
        vibrate();
    }
    showVerdict(Side::user);
    jolt(this);
}

// Both runs are worked out from the stored actions, so setUserAnswer records the press before this
// is called.
void Room::showCombo() {
    const Game& game = *_GM->game;
    comboMax = getMaxCombo(game.ha, game.stage.round, game.quizSet);
    combo->show(getRoundCombo(game.ha, game.roundNow, game.stage.round, game.quizSet));
}

void Room::flashRed() {
    set(coverWrong, {.alpha = 1, .isVisible = true});
    play(coverWrong, {.delay = 100, .time = 1000, .easing = outQuad, .alpha = 0});
}

void Room::showRivalAnswer() {
    Story::Entry& answer = _GM->game->story.rival;
    answer.isAnswerShow = true;
    thinking->stop();
    if (!_GM->getQuiz()) return;
    playSound(answer.isCorrect ? "rival_correct" : "rival_wrong");
    showVerdict(Side::rival);
    isTutorMatch() ? showTutorHint() : reactToAnswers();
}

void Room::showVerdict(Side side) {
    Game& game = *_GM->game;
    const Seat& place = seat(side);
    if (game.story[side].isCorrect) {
        // The total up to this round is set as a whole rather than added to the bar. A wrong
        // answer leaves the bar's value alone.
        const int total = _GM->getTotalScore(side, game.roundNow);
        place.picture->showCorrect();
        place.scoreBar->setShadow(total);
        place.scoreBar->setValue(total);
    } else {
        place.picture->showWrong();
        place.scoreBar->showError();
    }
    showAnswerIcon(side);
}

/// The rival's choice stays secret while the player can still answer.
void Room::showAnswerIcon(Side side) {
    const Story::Entry& player = _GM->game->story.user;
    // If the rival answers at count 3 and the player at 6, nothing is marked at 3 and both marks
    // appear at 6. A player's time-out places none by itself.
    if (side == Side::user ? !player.answerIdx : !player.isActionUpdate) return;
    placeMark(Side::user);
    placeMark(Side::rival);
}

void Room::placeMark(Side side) {
    const Story::Entry& answer = _GM->game->story[side];
    // No answer becomes 0, which must not be an option number, so that no button is found and no
    // mark is placed.
    const auto* button = btnAns.find(answer.answerIdx.value_or(0));
    if (!button) return;
    // Marks sit 25 inside the button's edge, the player's on the left and the rival's on the
    // right, so both fit on one button. A width of 300 puts them at -125 and 125.
    const double reach = (*button)->width() / 2 - 25;
    set(answer.isCorrect ? seat(side).imgYes : seat(side).imgNo,
        {.x = side == Side::user ? -reach : reach, .y = (*button)->y, .alpha = 1, .isVisible = true});
}

void Room::hideMarks() {
    // Clears both kinds of mark on both sides, whichever was shown.
    for (const Seat* side : {&user, &rival}) {
        side->picture->hideBadges();
        side->imgYes->isVisible = side->imgNo->isVisible = false;
    }
}

} // namespace vemdrel
