// From the count-up to the buttons: the match is settled, and what it brought is shown line by line.
#include "src/scenes/report.hpp"

#include "engine/filters.hpp"
#include "engine/particles.hpp"
#include "src/match/_GM.hpp"
#include "src/player/_USER.hpp"
#include "src/services/_GS.hpp"
#include "src/ui/_TUTOR.hpp"
#include "src/ui/missingQuestions.hpp"
#include "src/ui/report/contestant.hpp"
#include "src/ui/report/rewardAnimation.hpp"
#include "src/ui/report/rewards.hpp"
#include "src/ui/statusBar.hpp"

namespace vemdrel {
namespace {

/// Only the English texts have a place for the percentage.
std::optional<std::string> comboLine(const GameResult& result) {
    if (result.gameResult == Outcome::draw) return _("退回入場費");
    const bool isWin = result.gameResult == Outcome::win;
    const int run = isWin ? result.maxComboUser : result.maxComboRival;
    // A run of one is no streak. The empty result makes playEnding leave the combo line out.
    if (run <= 1) return {};
    return __(isWin ? "連續答對 %d 題" : "對手連續答對 %d 題", run, math_round(comboFactor(run) * 100));
}

void fadeIn(Borrowed<DisplayObject> object) {
    set(object, {.alpha = 0, .isVisible = true});
    play(object, {.time = 400, .alpha = 1});
}

} // namespace

// Returns false when the questions cannot be fetched, and enterScene then drops the match and goes
// home. The action handed over starts play and moves the match to its last round.
bool ReportScene::prepareResult() {
    const Action playOutEveryRound = [] {
        _GM->startPlay();
        _GM->game->roundNow = _GM->game->stage.round;
    };
    if (!fetchMissingQuestions(playOutEveryRound)) return false;

    const GameResult& result = _GM->getGameResult();
    // A draw gets the losing music too, as only a win is told apart.
    playMusic(result.gameResult == Outcome::win ? "report_win" : "report_lose",
              {.volume = 0.6, .rewind = true, .fadein = 1000});
    labelTitle->setText(result.gamrResultTitle);
    return true;
}

// Counts both scores up side by side, a step every 20 ms, until neither rises. The count takes at
// least a second: if it ends after 300 ms, the last line waits the other 700.
void ReportScene::showPictureAnimation() {
    pictureUser->stepForward();
    pictureRival->stepForward();
    double elapsed = 0;
    while (true) {
        // Both steps are taken before the test. Inside the condition, a rising player score would
        // short-circuit the rival's step and hold its count back.
        const bool hasUserRisen = pictureUser->countTowards(_GM->result.scoreUser);
        const bool hasRivalRisen = pictureRival->countTowards(_GM->result.scoreRival);
        if (!hasUserRisen && !hasRivalRisen) break;
        _WAIT(20);
        elapsed += 20;
    }
    if (elapsed < 1000) _WAIT(1000 - elapsed);
}

bool ReportScene::playEnding() {
    lockScreen();
    const int levelsGained = _GM->finishGame();
    // A copy keeps the figures steady through the waits below, even if the match record changes
    // meanwhile.
    const GameResult result = _GM->result;
    if (result.gameResult != Outcome::draw) crownWinner(result.gameResult);
    rewardAnimation->play(result.gameResult, result.gameGoldDiff);
    _WAIT(100);
    showTitle(result);
    _WAIT(1000);
    if (_USER->gold <= 0) stampBankrupt();
    if (const auto text = comboLine(result)) showCombo(*text);
    _WAIT(200);
    groupGoldUser.show(result.gameGoldDiff);
    _WAIT(300);
    groupExp.show(result.gameExpTotal);
    _WAIT(300);
    if (_USER->tutor[6] == 0) tutorRewards(groupGoldUser.group->y);
    _WAIT(500);
    // A level-up takes the place of showBoss, so one ending does not bring both.
    if (levelsGained > 0) {
        showLevelup(levelsGained);
        _WAIT(1000);
    } else {
        showBoss();
    }
    _WAIT(100);
    showWaysOut();
    _WAIT(500);
    // The tutorial leaves input open, so by now the lock may belong to the next scene.
    if (storyboard->displayScene.get() != this) return false;
    unlockScreen(true);
    return true;
}

// Must not be called for a draw: whatever is not a win is treated as the rival's victory, so
// playEnding filters draws out first.
void ReportScene::crownWinner(Outcome outcome) {
    const bool isWin = outcome == Outcome::win;
    (isWin ? pictureRival : pictureUser)->setFillEffect(kGrayscaleFilter);
    winFlare->origin = (isWin ? pictureUser : pictureRival)->restingPlace();
    winFlare->start();
    _GS->unlockAchievement(isWin ? Achievement::win_1 : Achievement::lose_1);
    _GS->unlockAchievement(isWin ? Achievement::win_2 : Achievement::lose_2);
}

void ReportScene::showTitle(const GameResult& result) {
    if (result.gameResult == Outcome::win) {
        // A run of at least half the rounds earns the denser confetti. With 5 rounds, a run of 3
        // gives 6 >= 5 and the rate 25, while a run of 2 gives 4 and the rate 20.
        confetti->setRate("ptReportConfetti", 2 * result.maxComboUser >= _GM->game->stage.round ? 25 : 20);
        confetti->start();
    }
    set(labelTitle, {.scale = 0.1, .isVisible = true});
    play(labelTitle, {.time = 500, .easing = outBack, .scale = 1});
    play(line, {.time = 500, .alpha = 1});
}

// Placed from the portrait's position at this moment, then shrunk from double size like a stamp
// coming down.
void ReportScene::stampBankrupt() {
    set(groupBrokenUser, {.x = pictureUser->x + 38, .y = pictureUser->y - 30, .scale = 2, .isVisible = true});
    play(groupBrokenUser, {.delay = 200, .time = 500, .easing = outBack, .scale = 1});
}

void ReportScene::showCombo(const std::string& text) {
    comboText->setText(text);
    // Measured after the new text is set, or the box would fit the previous one.
    comboBox->setWidth(comboText->width() + 16);
    groupCombo->isVisible = true;
}

void ReportScene::AmountLine::show(double amount) const {
    // Zero gets a plus sign as well.
    value->setText((amount >= 0 ? "+" : "") + wholeText(amount));
    group->isVisible = true;
}

void ReportScene::showWaysOut() {
    if (_STATUSBAR) _STATUSBAR->show();
    fadeIn(btnLeave);
    fadeIn(btnGameList);
    // With the boss beaten, the note fades in where the rematch button would have been.
    if (!isBossBeaten()) return fadeIn(btnReamtch);
    showRematchNote(_("關主已投降"));
    // showRematchNote shows the note at 0.7 at once, so it goes back to 0 to fade in with the
    // buttons.
    labelRematch->alpha = 0;
    play(labelRematch, {.time = 400, .alpha = 0.7});
}

} // namespace vemdrel
