/*
 * Takes the match that _GM already holds from the search to the versus intro. willEnterScene()
 * puts the parts in their starting places, enterScene() fetches questions and a rival name, and
 * startLookup() sets the timer that ends the acted search. Then showRivalPanel() and playOpening()
 * run as one task, kept in `reveal`, up to the change to the room. Cancelling must stop both timer
 * and task before it resets _GM, and isCancel tells exitScene() to skip the closing animation.
 */
#include "src/scenes/lookup.hpp"

#include "src/match/_GM.hpp"
#include "src/match/_QUIZ.hpp"
#include "src/match/testMatch.hpp"
#include "src/player/_USER.hpp"
#include "src/ui/lookup/lookupAnimation.hpp"
#include "src/ui/lookup/playerPanel.hpp"
#include "src/ui/lookup/searcher.hpp"
#include "src/ui/matchMusic.hpp"
#include "src/ui/missingQuestions.hpp"
#include "src/ui/statusBar.hpp"

namespace vemdrel {
namespace {

bool isRematch() { return _GM->game->roomStatus == RoomStatus::rematchRobot; }

void setUpTestMatch() {
    initTestMatch(2, false);
    _GM->game->userAI->simulation = _GM->game->rivalAI->simulation = Simulation::allCorrect;
}

// _GM receives the questions only when both steps succeed. On false the caller shows the failure
// message of _QUIZ.
bool fetchQuestions(const Stage& stage) {
    if (!_QUIZ->getRealtimeQuiz(stage.quizSrc)) return false;
    auto questions = _QUIZ->getQuizSet(stage);
    if (!questions) return false;
    _GM->setOnlineInfo(std::move(questions));
    return true;
}

/// A city's boss keeps its own name, and the rival of a rematch the one it had.
bool fetchRivalName(Game& game) {
    if (isRematch() || (game.rivalAI && game.rivalAI->bossID)) return true;
    const auto name = _QUIZ->getRivalInfo(game.rivalGender);
    if (!name) return false;
    // The name is kept twice, in the game and in its AI rival if there is one, and the two must
    // agree.
    game.rivalName = *name;
    if (game.rivalAI) game.rivalAI->name = *name;
    return true;
}

} // namespace

void LookupScene::createScene() {
    loadMatchMusic();
    bg = _GROUP({}, {
                        _IMG("img/bg/lookup.jpg", {.w = _MW, .h = _MH}),
                        searcher = _UI<Searcher>({.y = _H / 4}),
                    });
    iconAlert = _IMG("img/icon/alert.png", {.wh = 30, .blendMode = BlendMode::add});
    labelDesc =
        _SHADOW_LABEL({.fontSize = 14, .color = {220, 220, 220}, .width = _W - 40, .shadowColor = {0, 0, 0, 100}},
                      {.y = 20, .anchor = {0.5, 0}});
    btnCancel = _ROUND_BUTTON(
        {.width = 101, .height = 35, .bg = {255, 255, 255, 20}, .onRelease = guard([this] { cancelLookup(); })},
        {.y = _BOTTOM(30)});
    panelUser = _UI<PlayerPanel>({Side::user}, {});
    panelRival = _UI<PlayerPanel>({Side::rival}, {});
    lookupAnimation = _UI<LookupAnimation>();
}

void LookupScene::willEnterScene() {
    if (_STATUSBAR) _STATUSBAR->hide();
    if (isDebug() && !_GM->game) setUpTestMatch();

    // Without a match the scene counts as cancelled from the start, so the way home skips the long
    // wait in exitScene().
    isCancel = !_GM->game;
    set(bg, {.alpha = 0, .isVisible = true});
    // A cancelled search, an error and a normal exit each leave parts moved, faded or hidden, so
    // everything is put back here before the scene is seen again.
    searcher->stop(true);
    lookupAnimation->reset();
    panelUser->y = -1.5 * _CY;
    set(panelRival, {.y = 1.5 * _CY, .isVisible = false});
    set(iconAlert, {.y = _H / 4, .alpha = 0});
    set(labelDesc, {.alpha = 0, .isVisible = true});
    btnCancel->isVisible = false;
    btnCancel->setText(_("取消 "));
    if (!_GM->game) return;

    panelUser->picture->setImg(_USER->picPath, _USER->picDir);
    panelUser->picture->setName(_USER->name);
    panelUser->setCover(_GM->game->stage.imgCover, Dir::res);
    labelDesc->setText(isRematch() ? _("等待對手回應") : _GM->game->lookup.title.value_or(_("正在搜尋對手")));
}

void LookupScene::enterScene() {
    const auto game = _GM->game;
    if (!game) return leaveForHome();

    play(bg, {.time = 500, .alpha = 1});
    play(panelUser, {.time = 800, .easing = outQuad, .y = -_H / 4});
    _WAIT(800);
    searcher->start();
    play(labelDesc, {.time = 500, .alpha = 1});
    // The name is fetched only if the questions arrived, so the message shown belongs to the first
    // step that failed.
    if (fetchQuestions(game->stage) && fetchRivalName(*game))
        startLookup();
    else
        showLookupError(_QUIZ->failureMessage());
}

void LookupScene::startLookup() {
    // A rematch, or a room already in play, can't be called off. With the button hidden the back
    // key does nothing either.
    if (!isRematch() && _GM->game->roomStatus != RoomStatus::play) {
        set(btnCancel, {.alpha = 0, .isVisible = true});
        play(btnCancel, {.time = 500, .alpha = 1});
    }
    // The task is kept so that cancelLookup() can stop it in the middle of a wait; cancelling the
    // timer alone would not end a reveal already under way.
    handleLookupTimeout =
        delay(_GM->game->lookup.delay, guard([this] { reveal = _SYNC(guard([this] { showRivalPanel(); })); }));
}

void LookupScene::showRivalPanel() {
    const auto game = _GM->game;
    btnCancel->isVisible = false;
    searcher->stop();
    _WAIT(500);
    // A frame apart, so that the loading is not seen as a stutter.
    panelRival->picture->setImg(game->rivalPicPath, game->rivalPicDir);
    _WAIT();
    panelRival->setCover(game->rivalCoverPath, game->rivalCoverDir);
    _WAIT();
    panelRival->picture->setName(game->rivalName);
    _WAIT();
    panelRival->picture->flipImg();
    _WAIT();
    _GM->startPlay();
    _WAIT();
    playOpening();
}

void LookupScene::playOpening() {
    const auto game = _GM->game;
    game->userStatus = game->rivalStatus = Presence::join;
    // The fee is taken after the cancel button has gone, and saved before the animation, so
    // closing the app during the intro does not give it back.
    _USER->gold -= game->stage.bet;
    saveUser(true);

    panelRival->isVisible = true;
    play(panelRival, {.time = 700, .easing = inQuad, .y = _H / 4});
    _WAIT(710);
    // The rival's panel speeds up until it lands, and the whole scene then jumps 4 units up and
    // back, like a jolt from the impact.
    play(this, {.time = 200, .easing = outQuad, .y = -4});
    _WAIT(210);
    play(this, {.time = 200, .y = 0});
    // Shorter than the 200 ms fall, so the music comes in while the scene is still settling.
    _WAIT(110);

    playMatchMusic();
    lookupAnimation->play(game->stage.reward);
    storyboard->gotoScene("room", SceneEffect::waitBack, 3000);
}

void LookupScene::exitScene() {
    // cancelLookup() has already faded the parts out by itself, and an entry without a match has
    // shown none.
    if (isCancel) return;
    for (const auto& part : Children{bg, labelDesc, btnCancel}) part->isVisible = false;
    play(panelRival, {.time = 800, .easing = inQuad, .y = 1.5 * _CY + 20});
    play(panelUser, {.time = 800, .easing = inQuad, .y = -1.5 * _CY - 20});
    play(lookupAnimation, {.time = 800, .easing = outQuad, .alpha = 0});
    // Matches the 3000 ms given to gotoScene(). The panels are gone after 800 ms, and the rest
    // leaves time for the room to appear.
    _WAIT(3000);
}

void LookupScene::didExitScene() {
    // The covers are dropped once out of sight. Each visit sets them anew, the player's in
    // willEnterScene() and the rival's in showRivalPanel().
    panelUser->clearCover();
    panelRival->clearCover();
}

void LookupScene::cancelLookup() {
    lockScreen();
    // Must be set before gotoScene(), because exitScene() reads it. The error view's confirm
    // button comes through here too.
    isCancel = true;
    cleanupRescouce();
    // The search may have ended between the button's release and now.
    _CO->cancel(reveal);
    btnCancel->isVisible = false;
    // A bounce still running would go on raising the alpha, so it is stopped before the icon is
    // hidden.
    engine->tweens.cancel(iconAlert);
    iconAlert->alpha = 0;
    labelDesc->setText(_("取消中..."));

    // Read before the reset, after which the stage can't be relied on.
    const bool isCampaign = _GM->game->stage.campaign.has_value();
    _GM->reset();
    searcher->stop();
    play(panelUser, {.time = 500, .y = -1.5 * _CY});
    play(labelDesc, {.time = 500, .alpha = 0});
    play(bg, {.time = 500, .alpha = 0});
    unlockScreen();
    storyboard->gotoScene(isCampaign ? "home" : "gameList", SceneEffect::waitBack, 500);
}

void LookupScene::showLookupError(const std::string& text) {
    searcher->stop();
    labelDesc->setText(text);
    btnCancel->setText(_("確認"));
    set(btnCancel, {.alpha = 1, .isVisible = true});

    // A damped bounce of one second in all. With _H at 480 the icon starts at 120 and passes 95,
    // 105, 98, 102, 99 and 101 before it rests at 100.
    const double restY = _H / 4 - 20;
    play(iconAlert, {{.time = 300, .easing = outQuad, .y = restY - 5, .alpha = 1},
                     {.time = 200, .easing = outQuad, .y = restY + 5},
                     {.time = 100, .easing = outQuad, .y = restY - 2},
                     {.time = 100, .easing = outQuad, .y = restY + 2},
                     {.time = 100, .easing = outQuad, .y = restY - 1},
                     {.time = 100, .easing = outQuad, .y = restY + 1},
                     {.time = 100, .easing = outQuad, .y = restY}});
}

void LookupScene::androidBack() {
    if (btnCancel->isVisible) btnCancel->trigger(200);
}

} // namespace vemdrel
