#include "src/scenes/intro.hpp"

#include "platform/controls.hpp"
#include "src/player/servers.hpp"
#include "src/ui/statusBar.hpp"

namespace vemdrel {
namespace {

/// While it is transparent it takes no touch.
Ref<RoundButton> wayInButton(const std::string& text, Color color, double y, Action onRelease) {
    return _ROUND_BUTTON({.text = text,
                          .fontSize = getFontSize() + 2,
                          .width = 220,
                          .height = 50,
                          .corner = 4,
                          .color = {255, 255, 255, 255},
                          .colorBorder = {255, 255, 255, 70},
                          .bg = color,
                          .onRelease = std::move(onRelease)},
                         {.y = y, .alpha = 0});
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
    imgLoading = _IMG("img/icon/gear.png", {.wh = 30, .alpha = 0, .isVisible = false});
    _IMG("img/filter/1.png", {.w = _W, .h = _H, .alpha = 0.2});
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
    labelHint = _LABEL({.text = _("點一下繼續"), .fontSize = getFontSize() - 2},
                       {.parent = labelIntro, .y = labelIntro->height() / 2 + 25, .alpha = 0});
}

void Intro::buildButtons() {
    btnFacebook = wayInButton("        " + _("Facebook 登入"), "#5C77B4", -45, {});
    _IMG("img/ui/facebook.png", {.parent = btnFacebook, .x = -80, .wh = 34});
    btnGuest = wayInButton(_("直接開始"), "#666", 20, guard([this] { loginGuest(); }));
}

void Intro::willEnterScene() {
    if (_STATUSBAR) _STATUSBAR->hide(true);
    playMusic("main", {.volume = 0.4, .fadein = 1000});
    bg->y = -_H / 8;
    rectWhite->alpha = 0;
}

void Intro::enterScene() {
    handleBg1 = play(bg, {.time = 50'000, .y = _H / 4});
    play(labelHint, {.delay = 3000, .time = 1000, .alpha = 0.6});
}

void Intro::revealButtons() {
    if (std::exchange(isButtonShowed, true)) return;
    lockScreen();
    play(labelIntro, {.time = 1000, .alpha = 0});
    fadeButtons(1, 1000);
    delay(1200, [] { unlockScreen(); });
}

void Intro::fadeButtons(double alpha, double time) {
    for (const auto& button : {btnFacebook, btnGuest}) play(button, {.time = time, .alpha = alpha});
}

void Intro::loginGuest() {
    lockScreen();
    _USER->login = Login::guest;
    _USER->name = User::defaultName();
    if (!_USER->code.empty()) return gotoNextScene();

    showLoading();
    _SYNC(hold([this] {
        fadeButtons(0, 200);
        _WAIT(200);
        if (ensurePlayerCode()) return gotoNextScene();
        alert(_("無法連線伺服器"));
        fadeButtons(1, 500);
        hideLoading();
        unlockScreen();
    }));
}

void Intro::gotoNextScene() {
    setupUserData();
    saveUser(true);
    updateUserToServer();

    hideLoading();
    playSound("start");
    play(rectWhite, {.time = 500, .alpha = 1, .onComplete = hold([this] { leave(); })});
}

void Intro::leave() {
    handleBg1.cancel();
    phone->controls.setActivityIndicator(false);
    _USER->tutor[1] = 0;
    worker->load(_USER->jobs);
    worker->start();
    storyboard->gotoScene("room");
    unlockScreen();
}

void Intro::showLoading() {
    if (handleWorking.isActive()) return;
    // The last attempt's turn, or its fade, may still be running.
    engine->tweens.cancel(imgLoading);
    handleWorking = loop(5000, guard([this] {
                             imgLoading->rotation = 0;
                             play(imgLoading, {.time = 5000, .rotation = 360});
                         }));
    imgLoading->isVisible = true;
    play(imgLoading, {.time = 200, .alpha = 1});
}

void Intro::hideLoading() {
    if (!handleWorking.isActive()) return;
    handleWorking.cancel();
    play(imgLoading, {.time = 200, .alpha = 0, .onComplete = guard([this] { imgLoading->isVisible = false; })});
}

} // namespace vemdrel
