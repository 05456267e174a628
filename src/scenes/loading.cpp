/*
 * Runs the whole start-up in order inside enterScene(), which pauses for each step: fade-in,
 * stored record, version check, player code, sync, then preloading under a moving bar. An outdated
 * version or a missing player code ends the run at a wall, and the later steps are skipped.
 * Otherwise gotoFirstScene() leads on to the intro or the hub.
 */
#include "src/scenes/loading.hpp"

#include "lib/facebookEx.hpp"
#include "lib/http.hpp"
#include "lib/json.hpp"
#include "platform/analytics.hpp"
#include "src/_APP/_APP.hpp"
#include "src/player/servers.hpp"
#include "src/player/support.hpp"
#include "src/scenes/preload.hpp"
#include "src/ui/launchImage.hpp"
#include "src/ui/statusBar.hpp"

namespace vemdrel {
namespace {

void startAnalytics() {
    const Config::AnalyticsKeys keys = forThisOs(_APP->gameanalytics);
    analytics->initialize({.hasInfoLog = true,
                           .hasVerboseLog = true,
                           .build = _APP->version,
                           .gameKey = keys.game_key,
                           .secretKey = keys.secret_key});
}

/// Versions are decimal numbers, so "1.4" is newer than "1.35". Only Android insists on the latest.
bool isUpdateRequired() {
    // Holds up the start for 3 seconds at most. A failed request counts as no update, so a player
    // without a connection is not shut out by this check.
    const HttpEvent reply = http->request({.url = _APP->url.checkVersion, .timeout = 3000, .json = true}).listen();
    if (reply.isError || _OS() != Os::android) return false;
    // A reply without the field gives 0, which demands nothing. As plain decimals, "1.10" equals
    // 1.1 and is older than 1.9. An app version that can't be read counts as 0, older than any
    // positive one.
    const double latest = fieldOr(reply.json(), "a", 0.0);
    return latest > 0 && toNumber(_APP->version).value_or(0) < latest;
}

/// False when the record needs a code and none can be had.
bool identifyStoredPlayer() {
    if (!ensurePlayerCode()) return false;
    _USER->login = _USER->fbid.empty() ? Login::guest : Login::fb;
    return true;
}

void gotoFirstScene() {
    // The jobs are left alone on this way out; the intro loads them itself before its tutorial
    // match.
    if (_USER->tutor[1] != 1) return storyboard->gotoScene("intro", SceneEffect::fadeOut, 1000);
    worker->load(_USER->jobs);
    worker->start();
    storyboard->gotoScene("home", SceneEffect::fadeOut, 500);
}

} // namespace

void Loading::createScene() {
    isAutoRemove = true;
    _IMG("img/launch.jpg", {.w = _MW, .h = _MH});
    logo = _IMG(_("language/zh_tw/logo.png"), {.y = _TOP(110), .w = 250, .h = 125});
    progress =
        _PROGRESS({.width = 60, .height = 5, .bg = {0, 0, 0, 0}, .borderColor = "#fff", .speed = 100}, {.y = -30});
    _LABEL({.text = _APP->version, .fontSize = 10}, {.y = _TOP(15)});
}

void Loading::willEnterScene() {
    // On a cold start this scene comes before createStatusBar(), so the bar may not exist yet.
    if (_STATUSBAR) _STATUSBAR->hide(true);
    logo->alpha = progress->alpha = 0;
    progress->setValue(10, 100, true);
}

void Loading::enterScene() {
    fadeInLogoAndBar();
    startAnalytics();
    showProgress(10);

    const bool isNewPlayer = loadUser();
    if (isUpdateRequired()) return showVersionUpdate();
    showProgress(20);

    // A new player is let through without a code, because the intro obtains it after the choice of
    // log-in.
    if (!isNewPlayer && !identifyStoredPlayer()) return showGetCodeError();
    setupUserData();
    saveUser(true);
    syncUser();
    facebookEx->publishInstall();

    // List scenes use the status bar without a null test, so it must exist before one is entered.
    createStatusBar();
    // Scenes fill the bar from 20 to 80 and sounds from 80 to 100.
    preloadScenes(*progress, 20, 80);
    preloadSounds(*progress, 80, 100);
    showProgress(100);
    delay(100, gotoFirstScene);
}

void Loading::androidBack() {
    // While loading runs the back key does nothing; it quits only once a wall is up.
    if (wall) phone->device.requestExit();
}

void Loading::fadeInLogoAndBar() {
    // The waits add up to 1600 ms, all spent before the record is read. The launch image goes 200
    // ms after the logo's 500 ms fade has ended.
    _WAIT(500);
    play(logo, {.time = 500, .easing = outQuad, .alpha = 1});
    _WAIT(700);
    removeLaunchImage();
    play(progress, {.time = 200, .easing = outQuad, .alpha = 1});
    _WAIT(400);
}

void Loading::showProgress(double value) {
    progress->setValue(value);
    _WAIT(100);
}

void Loading::showVersionUpdate() {
    showWall(_("程式更新了!"), getFontSize() + 5, _("立刻安裝最新版本"), 170, [] { gotoAppStore(); });
}

void Loading::showGetCodeError() {
    showWall(_("無法連線伺服器，請稍候再試"), getFontSize(), _("確認"), 100, [] { phone->device.requestExit(); });
}

void Loading::showWall(const std::string& text, double fontSize, const std::string& buttonText, double buttonWidth,
                       Action onRelease) {
    // The wall is never taken down, so a player who returns from the store without updating still
    // faces it.
    progress->isVisible = false;
    wall = _GROUP({.parent = this, .alpha = 0});
    _RECT({.parent = wall, .w = _W, .h = 120, .bg = {0, 0, 0, 190}});
    _SHADOW_LABEL({.text = text, .fontSize = fontSize, .width = _W - 20}, {.parent = wall, .y = -26});
    _ROUND_BUTTON(
        {.text = buttonText, .width = buttonWidth, .height = 38, .color = "#fff", .onRelease = std::move(onRelease)},
        {.parent = wall, .y = 27});
    play(wall, {.time = 500, .alpha = 1});
}

} // namespace vemdrel
