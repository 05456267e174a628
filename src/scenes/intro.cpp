/*
 * Shows a story text, reveals two buttons once the backdrop is tapped, and runs the log-in path of
 * the button pressed. Each path locks the input first; a failure shows an alert and unlocks, so
 * the player can try again. Success on either path ends in gotoNextScene(), which saves the record
 * and fades in a white sheet, after which leave() picks the next scene and frees the lock.
 */
#include "src/scenes/intro.hpp"

#include "platform/controls.hpp"
#include "src/match/_GM.hpp"
#include "src/player/servers.hpp"
#include "src/scenes/reload.hpp"
#include "src/services/socialAccount.hpp"
#include "src/ui/loginButton.hpp"
#include "src/ui/statusBar.hpp"

namespace vemdrel {
namespace {

/// Waits. Binds the record, restores the account's cloud copy if there is one, and gives the text of any failure.
std::optional<std::string> enterWithSocialAccount() {
    const LoginResult login = facebookEx->execLogin();
    if (login.isError) return loginErrorText(login, _("無法登入 Facebook"));
    const CloudReply cloud = requestCloudRecord(login.data->id);
    if (cloud.isError) return _("無法連線同步伺服器");

    // The record is first touched here, so a failed log-in or cloud request leaves it as it was.
    // The account is bound before the cloud copy is restored over it.
    bindUser(*login.data);
    restoreUser(cloud.data);
    if (!ensurePlayerCode()) return _("無法連線伺服器");
    // Only a name that is still the default gives way to the account's name; one that came with
    // the cloud copy stays.
    if (_USER->name == User::defaultName()) _USER->name = _USER->fbname;
    return {};
}

void startTutorialMatch() {
    // Any value but 1 sends the next start of the game back to the intro, so a player who quits
    // during the tutorial match begins here again.
    _USER->tutor[1] = 0;
    worker->load(_USER->jobs);
    worker->start();
    storyboard->gotoScene("room");
}

} // namespace

void Intro::createScene() {
    isAutoRemove = true;
    loadMusic("main", "sound/main.mp3");
    loadSound("start", "sound/start.mp3");

    bg = _GROUP({.onRelease = guard([this] { revealButtons(); })}, {_IMG("img/bg/star.jpg", {.scale = _W / 640})});
    _IMG("img/filter/dialog.png", {.w = _W, .h = _H, .alpha = 0.25});
    buildStory();
    buildButtons();
    imgLoading = _UI<LoadingGear>({.fadeTime = 200}, {});
    _IMG("img/filter/1.png", {.w = _W, .h = _H, .alpha = 0.2});
    // Transparent until gotoNextScene() fades it in; additive blending lets it brighten the
    // picture beneath.
    rectWhite = _RECT({.w = _W, .h = _H, .blendMode = BlendMode::add});
}

void Intro::buildStory() {
    const std::string story = _("據說當人類把腦活用到100%\n") + _("將能記得世界上所有知識\n") + _("磨練自己\n") +
                              _("向世界各地的強者挑戰吧！\n");
    labelIntro = _SHADOW_LABEL({.text = story,
                                .font = _("_FONT_INTRO_LABEL_INTRO", getFont()),
                                .fontSize = _("_FONTSIZE_INTRO_LABEL_INTRO", getFontSize()) + 2,
                                .width = _W - 40,
                                .shadowColor = {0, 0, 0, 150}});
}

void Intro::buildButtons() {
    // While they are transparent they take no touch.
    btnFacebook = facebookButton(guard([this] { loginFacebook(); }), {.y = -45, .alpha = 0});
    btnGuest = loginButton(_("直接開始"), "#666", guard([this] { loginGuest(); }), {.y = 20, .alpha = 0});
}

void Intro::willEnterScene() {
    if (_STATUSBAR) _STATUSBAR->hide(true);
    playMusic("main", {.volume = 0.4, .fadein = 1000});
    bg->y = -_H / 8;
    rectWhite->alpha = 0;
}

void Intro::enterScene() { handleBg1 = play(bg, {.time = 50'000, .y = _H / 4}); }

void Intro::revealButtons() {
    // exchange() hands back the old value, so the first tap goes on and later ones stop here,
    // before they could take another lock.
    if (std::exchange(isButtonShowed, true)) return;
    lockScreen();
    play(labelIntro, {.time = 1000, .alpha = 0});
    fadeButtons(1, 1000);
    // The lock lasts 200 ms longer than the fade, so no button is pressed while still appearing.
    delay(1200, [] { unlockScreen(); });
}

void Intro::fadeButtons(double alpha, double time) {
    for (const auto& button : {btnFacebook, btnGuest}) play(button, {.time = time, .alpha = alpha});
}

void Intro::loginFacebook() {
    lockScreen();
    phone->controls.setActivityIndicator(true);
    _SYNC(hold([this] {
        if (const auto failure = enterWithSocialAccount()) {
            alert(*failure);
            unlockScreen();
            return phone->controls.setActivityIndicator(false);
        }
        if (_STATUSBAR) _STATUSBAR->update(true);
        gotoNextScene();
    }));
}

void Intro::loginGuest() {
    lockScreen();
    _USER->login = Login::guest;
    _USER->name = User::defaultName();
    // A record that already has its code needs no server, so this start skips the loading gear and
    // the wait.
    if (!_USER->code.empty()) return gotoNextScene();

    imgLoading->show();
    _SYNC(hold([this] {
        fadeButtons(0, 200);
        // As long as the fade, so the buttons are gone before the code is asked for. A failure
        // brings them back.
        _WAIT(200);
        if (ensurePlayerCode()) return gotoNextScene();
        alert(_("無法連線伺服器"));
        fadeButtons(1, 500);
        imgLoading->hide();
        unlockScreen();
    }));
}

void Intro::gotoNextScene() {
    setupUserData();
    saveUser(true);
    updateUserToServer();

    imgLoading->hide();
    playSound("start");
    // The scene changes only when the white sheet is fully opaque, which hides the switch.
    play(rectWhite, {.time = 500, .alpha = 1, .onComplete = hold([this] { leave(); })});
}

void Intro::leave() {
    handleBg1.cancel();
    phone->controls.setActivityIndicator(false);
    // Loading makes the same test: 1 opens the hub, and anything else means that the tutorial
    // match is still to be played.
    if (_USER->tutor[1] == 1) {
        // Or the hub would settle a tutorial match, broken off on this phone, as the restored player's loss.
        _GM->discardLog();
        reload();
    } else {
        startTutorialMatch();
    }
    unlockScreen();
}

} // namespace vemdrel
