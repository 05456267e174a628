// After the result: small talk, the rival making up its mind, and the rematch.
#include "src/scenes/report.hpp"

#include "src/data/_CHAT.hpp"
#include "src/match/_GM.hpp"
#include "src/player/_USER.hpp"
#include "src/ui/dialog/alert.hpp"
#include "src/ui/payCost.hpp"
#include "src/ui/report/contestant.hpp"
#include "src/ui/report/rewards.hpp"

namespace vemdrel {
namespace {

// The rival speaks from its own side, so the outcome is turned round: a win for the player picks
// from the wrong answers' phrases, a loss from the correct ones.
std::string rivalPhraseFor(Outcome outcome) {
    const auto& group = outcome == Outcome::win    ? _CHAT->wrong
                        : outcome == Outcome::lose ? _CHAT->correct
                                                   : _CHAT->draw;
    return _CHAT->data[pick(group)];
}

} // namespace

// Decides the rival's plan at once and acts it out later. If dice is even and includes both ends,
// 70 percent leave, 15 percent ask for a rematch, and the other 15 percent stay without asking or
// accepting.
void ReportScene::playGeneralRobotAction() {
    intent.isRobotLeave = dice(1, 10) < 8;
    intent.isRobotRematch = !intent.isRobotLeave && dice(1, 10) >= 6;
    const std::string phrase = rivalPhraseFor(_GM->result.gameResult);

    handleRobotAction.cancel();
    handleRobotAction = delay(dice(1, 5) * 1000, guard([this, phrase] {
                                  // The showChat setting silences just this small talk. The
                                  // messages about leaving and the rematch appear regardless.
                                  if (_USER->showChat && dice(1, 10) >= 3) pictureRival->chatBubble->show(phrase);
                                  if (intent.isRobotLeave)
                                      handleRobotLeave = delay(dice(4, 10) * 1000, guard([this] { rivalLeave(); }));
                                  else if (intent.isRobotRematch)
                                      askForRematch();
                              }));
}

void ReportScene::askForRematch() {
    // Set before the early return, because startRematch checks it after half a second so that the
    // rival does not agree twice.
    intent.isRobotRematchRequestSend = true;
    if (intent.isUserRematchRequestSend) return pictureRival->chatBubble->show(_("沒問題!"), true);
    pictureRival->chatBubble->show(_("再來一場!"), true);
    // An invitation left unanswered for 10 to 20 seconds makes the rival go. rematch() cancels
    // this timer.
    handleRobotLeave = delay(dice(10, 20) * 1000, guard([this] { rivalLeave(); }));
}

// Marking the rival as gone also stops a rematch whose fee check is still open, since rematch()
// tests the mark first.
void ReportScene::rivalLeave() {
    if (_GM->game) _GM->game->rivalStatus = Presence::leave;
    pictureRival->chatBubble->show(_("對手離開了"), true);
    showRematchNote(_("對手離開了"));
}

void ReportScene::cancelRobotTimers() {
    handleRobotAction.cancel();
    handleRobotLeave.cancel();
}

void ReportScene::showRematchNote(const std::string& text) {
    btnReamtch->isVisible = false;
    labelRematch->setText(text);
    set(labelRematch, {.alpha = 0.7, .isVisible = true});
}

void ReportScene::onRematchPress() {
    if (isBossBeaten()) {
        storyboard->showOverlay<AlertDialog>({.title = _("關主已經被打敗"), .desc = _("無法再次挑戰")});
        return;
    }
    const Game& game = *_GM->game;
    // A forfeited match starts no rival timers, so it is this press that reveals the rival has
    // gone.
    if (game.roomStatus == RoomStatus::hostDisconnect || game.rivalStatus == Presence::leave) return rivalLeave();
    checkEntryFee(game.stage.bet, guard([this] { rematch(); }));
}

void ReportScene::rematch() {
    // It may have left while the player was exchanging gems.
    if (_GM->game->rivalStatus == Presence::leave) return;
    // Tells whether the player is accepting an invitation or making one, which picks the wording
    // below.
    const bool isAnswer = intent.isRobotRematchRequestSend;
    intent.isUserRematchRequestSend = true;
    pictureUser->chatBubble->show(isAnswer ? _("沒問題!") : _("再來一場!"), true);
    showRematchNote(isAnswer ? _("邀請已接受") : _("邀請已送出"));
    // A boss accepts without having rolled for it, as playGeneralRobotAction does not run in boss
    // matches. An ordinary rival who has not agreed leaves the invitation standing.
    if (!_GM->isBossBattle() && !intent.isRobotRematch) return;

    // A rival who has agreed no longer tires of waiting.
    handleRobotLeave.cancel();
    // Input stays locked through the waits of startRematch, so the player cannot leave while the
    // new match is being set up.
    lockScreen();
    _SYNC(hold([this] { startRematch(); }));
}

void ReportScene::startRematch() {
    const Game& last = *_GM->game;
    // Carries the stage and opponent over. Do not read `last` after this call, as it refers to the
    // game being replaced.
    _GM->initGame({.stage = last.stage, .rivalAI = last.rivalAI, .lookup = last.lookup, .boss = last.boss});
    _WAIT(500);
    if (!intent.isRobotRematchRequestSend) pictureRival->chatBubble->show(_("沒問題!"), true);
    _WAIT(700);
    // Set after initGame, so that it marks the new match and not the last one.
    _GM->game->roomStatus = RoomStatus::rematchRobot;
    playSound("start");
    unlockScreen();
    storyboard->gotoScene("lookup", SceneEffect::wait, 500);
}

} // namespace vemdrel
