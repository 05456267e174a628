// The results scene's parts, and its coming and going.
#include "src/scenes/report.hpp"

#include "engine/filters.hpp"
#include "engine/particles.hpp"
#include "src/match/_GM.hpp"
#include "src/match/testMatch.hpp"
#include "src/player/_USER.hpp"
#include "src/ui/_TUTOR.hpp"
#include "src/ui/dialog/chat.hpp"
#include "src/ui/missingQuestions.hpp"
#include "src/ui/report/contestant.hpp"
#include "src/ui/report/rewardAnimation.hpp"
#include "src/ui/statusBar.hpp"

namespace vemdrel {
namespace {

// Lets the results be opened in debug mode without playing: a match against boss 5 with the player
// timing out and the rival answering correctly. It overwrites the player's gold and saves the
// record.
void setUpTestMatch() {
    initTestMatch(5, true);
    _GM->game->boss = *_GM->getBoss(5);
    _GM->game->userAI->simulation = Simulation::allTimeout;
    _GM->game->rivalAI->simulation = Simulation::allCorrect;
    _USER->gold = 5000 - _GM->game->stage.bet;
    saveUser(true);
}

// Call this for boss matches only, as it dereferences the current boss. The list may be empty, so
// check it before picking from it.
const std::vector<std::string>& bossLinesFor(Outcome outcome) {
    const BossChat& chat = _GM->getBoss()->chat;
    return outcome == Outcome::win ? chat.win : outcome == Outcome::lose ? chat.lose : chat.draw;
}

} // namespace

// Builds the parts that later visits reuse. What depends on the match is left to willEnterScene,
// which also hides whatever the ending reveals.
void ReportScene::createScene() {
    loadMusic("report_win", "sound/report_win.mp3");
    loadMusic("report_lose", "sound/report_lose.mp3");
    loadSound("start", "sound/start.mp3");

    buildBackground();
    buildVerdict();
    buildPortraits();
    groupGoldUser = buildAmountLine(85, _("金幣:"), "img/icon/coin.png", 28);
    groupExp = buildAmountLine(115, _("經驗:"), "img/icon/exp.png", 25);
    buildButtons();
    rewardAnimation = _UI<RewardAnimation>({.y = _TOP(110)});
    // showTitle sets the rate of this emission by its name, so the two names must agree.
    confetti = engine->particles->createEmitter(
        "emitterReportConfetti",
        {.parent = this, .y = -_CY, .direction = 180, .emissions = {{"ptReportConfetti", 20, 3000}}});
    // No position is given here, because stampBankrupt places it beside the portrait.
    groupBrokenUser = _GROUP({.rotation = 18}, {
                                                   _RECT({.w = 60, .h = 22, .bg = "#000"}),
                                                   _LABEL({.text = _("破產"),
                                                           .font = _("bankrupt_font", getFont()),
                                                           .fontSize = _("bankrupt_font_size", getFontSize()),
                                                           .maxWidth = 54}),
                                               });
}

void ReportScene::buildBackground() {
    // The scale stretches the 320 wide picture to the screen's width. At a width of 640 it is 2,
    // which makes the picture 1628 high.
    bg = _GROUP({}, {
                        _IMG("img/bg/3.jpg", {.w = _MW, .h = _MH}),
                        _IMG("img/ui/code.png", {.w = 320, .h = 814, .scale = _W / 320, .alpha = 0.2}),
                    });
    winFlare = engine->particles->createEmitter(
        "emitterReportWin", {.parent = bg, .loops = true, .emissions = {{"ptReportWin", 2, Particles::kEndless}}});
}

void ReportScene::buildVerdict() {
    line = _RECT({.y = -10, .w = _W, .h = 70, .bg = {255, 255, 255, 50}});
    labelTitle = _SHADOW_LABEL({.font = _("_FONT_REPORT_LABEL_TITLE", getFont()),
                                .fontSize = _("_FONTSIZE_REPORT_LABEL_TITLE", getFontSize() + 22),
                                .maxWidth = _W - 20},
                               {.y = -10});
    // The box width is provisional, as showCombo fits it to the text.
    groupCombo = _GROUP({.y = 50}, {
                                       comboBox = _ROUND_RECT({.corner = 2}, {.w = 136, .h = 22, .bg = "#80350A"}),
                                       comboText = _LABEL({.font = secondFont(), .fontSize = getFontSize() - 2}),
                                   });
}

void ReportScene::buildPortraits() {
    // Only the player's portrait reacts to a press, by opening the chat picker.
    pictureUser = _UI<Contestant>({Side::user}, {.onRelease = guard([this] { openChat(pictureUser->chatBubble); })});
    pictureRival = _UI<Contestant>({Side::rival}, {});
    // The profile, and with it the avatar picker, can be opened from the status bar.
    saves = userEvents->saved.subscribe(guard([this](bool) {
        // Saves also come for other reasons, such as the tutorial flag set in enterScene.
        // Comparing the paths avoids loading the same picture again.
        if (!isShow || _USER->picPath == shownPicPath) return;
        showUserPicture();
        // A new picture comes without the loser's grey.
        if (_GM->result.gameResult == Outcome::lose) pictureUser->setFillEffect(kGrayscaleFilter);
    }));
}

// Lines up the rows whatever the caption's length: the caption ends at 32, the icon sits at 50 and
// the amount starts at 68. With the group at -52, these are -20, -2 and 16 in the scene.
ReportScene::AmountLine ReportScene::buildAmountLine(double y, const std::string& caption, const std::string& icon,
                                                     double iconSize) {
    const auto value = _BITMAP_LABEL({.fontSize = getFontSize() + 5}, {.x = 68, .anchor = {0, 0.5}});
    const auto label = _LABEL({.text = caption}, {.x = 32, .anchor = {1, 0.5}});
    // The amount is handed back beside its group, so that show() can set the number and reveal the
    // whole row.
    return {_GROUP({.x = -52, .y = y}, {label, _IMG(icon, {.x = 50, .wh = iconSize}), value}), value};
}

void ReportScene::buildButtons() {
    const auto button = [](double x, const std::string& text, Action onRelease) {
        // Buttons 90 wide and 100 apart leave gaps of 10.
        return _ROUND_BUTTON({.text = text, .width = 90, .height = 50, .onRelease = std::move(onRelease)},
                             {.x = x, .y = 180});
    };
    btnReamtch = button(-100, _("再次挑戰"), guard([this] { onRematchPress(); }));
    btnGameList = button(0, _("找新對手"), guard([this] { leaveTo("gameList"); }));
    btnLeave = button(100, _("回首頁"), guard([this] { leaveTo("home"); }));
    // Shares the place of the rematch button, so showRematchNote hides the one before showing the
    // other.
    labelRematch = _LABEL({.fontSize = getFontSize() - 2, .width = 80}, {.x = -100, .y = 180});
}

void ReportScene::willEnterScene() {
    storyboard->loadOverlay("ui.dialog.levelup");
    storyboard->loadOverlay("ui.dialog.bossPass");
    if (_STATUSBAR) _STATUSBAR->hide(true);
    if (isDebug() && !_GM->game) setUpTestMatch();

    // Without this, an agreement from the last match would count as consent to a rematch of this
    // one.
    intent = {};
    for (const auto& part : Children{labelTitle, groupCombo, groupGoldUser.group, groupExp.group, btnLeave, btnGameList,
                                     btnReamtch, labelRematch, groupBrokenUser})
        part->isVisible = false;
    // These two are hidden by alpha rather than visibility, because enterScene and showTitle fade
    // them in through alpha.
    bg->alpha = line->alpha = 0;
    rewardAnimation->reset();
    pictureUser->reset();
    pictureRival->reset();
    // The reset above works without a match, but the names and pictures below need one.
    if (!_GM->game) return;

    pictureUser->setName(getUserName());
    showUserPicture();
    pictureRival->setName(_GM->game->rivalName);
    pictureRival->setImg(_GM->game->rivalPicPath, _GM->game->rivalPicDir);
}

void ReportScene::showUserPicture() {
    // Remembered together with the picture, so that the save handler can tell when a new one was
    // chosen.
    shownPicPath = _USER->picPath;
    pictureUser->setImg(_USER->picPath, _USER->picDir);
}

// Prepares the result, counts the scores up, then takes one of four ways: forfeit, first match,
// boss or ordinary match. Only the ordinary match goes on to the rival's timed behaviour.
void ReportScene::enterScene() {
    lockScreen();
    if (!prepareResult()) {
        _GM->reset();
        return leaveForHome();
    }
    play(bg, {.time = 500, .alpha = 1});
    showPictureAnimation();

    if (_GM->game->roomStatus == RoomStatus::hostDisconnect) {
        pictureRival->chatBubble->show(_("直接獲勝!"), true);
        playEnding();
        return;
    }
    // A rival marked as gone would make onRematchPress refuse at once, so presence is set afresh
    // before the buttons appear.
    _GM->game->rivalStatus = Presence::join;
    if (_USER->tutor[1] == 0) {
        // Saved before the ending plays, so that quitting halfway does not bring this special case
        // back. The rival of this match leaves straight after the ending.
        _USER->tutor[1] = 1;
        saveUser();
        if (playEnding()) rivalLeave();
    } else if (_GM->isBossBattle()) {
        const auto& lines = bossLinesFor(_GM->result.gameResult);
        if (!lines.empty()) pictureRival->chatBubble->show(pick(lines), true);
        playEnding();
    } else if (playEnding()) {
        playGeneralRobotAction();
    }
}

void ReportScene::leaveTo(const std::string& sceneId) {
    // The timers go first, because their callbacks work on the match that is reset next.
    cancelRobotTimers();
    _GM->reset();
    storyboard->gotoScene(sceneId, SceneEffect::coverUpBack, 500);
}

void ReportScene::androidBack() {
    // Goes through the home button, so that the back key cleans up the same way.
    if (!isTutorRunning()) btnLeave->trigger(200);
}

void ReportScene::exitScene() {
    // A rematch leaves without passing through leaveTo, so the timers have to be stopped here too.
    cancelRobotTimers();
    for (const auto& emitter : {winFlare, confetti}) {
        emitter->stop();
        emitter->clear();
    }
}

} // namespace vemdrel
