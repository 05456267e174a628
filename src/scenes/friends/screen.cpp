/*
 * Builds the friends screen and switches it between the log-in prompt, the list, the record cards
 * and the error messages. willEnterScene clears what the last visit left and shows either the
 * log-in button or a loading message; enterScene then starts the loading if the player is logged
 * in. goHome stops the running task and drops a login that was never bound. The label, the button
 * and the gear are shared by these paths, so a path that ends must hide the gear itself.
 */
#include "src/scenes/friends.hpp"

#include "src/ui/dialog/alert.hpp"
#include "src/ui/loginButton.hpp"

namespace vemdrel {
namespace {

/// Units per ms. Rows that fly by any faster are not worth their pictures.
constexpr double kReadingSpeed = 0.2;

// Takes both an account id in the record and an open session. With only one of them the player has
// to log in again.
bool isLoggedIn() { return FacebookEx::chackUserId(_USER->fbid) && facebookEx->isAuth(); }

} // namespace

void Friends::createScene() {
    ListScene::createScene();
    loadSound("start", "sound/start.mp3");

    scrollView->stopped.connect(guard([this](const ScrollEvent& position) { refreshPictures(position); }));
    scrollView->scrolled.connect(guard([this](const ScrollEvent& position) {
        // Pictures also load during a slow scroll, not just at a stop: at 0.1 they are fetched, at
        // 0.5 they are not. The absolute value covers both directions.
        if (std::abs(position.velocity) <= kReadingSpeed) refreshPictures(position);
    }));

    labelError = _LABEL({.fontSize = 15, .maxWidth = _W - 20}, {.y = -70});
    imgLoading = _UI<LoadingGear>({.fadeTime = 500}, {.y = -20});
    btnFBLogin = facebookButton(guard([this] { login(); }), {.y = -15});
    groupOverwrite = _UI<RecordCard>(
        {.color = "#2F6FB5", .buttonText = _("使用目前記錄"), .onRelease = guard([this] { confirmOverwrite(); })},
        {.y = 30});
    groupSync = _UI<RecordCard>(
        {.color = "#C4473F", .buttonText = _("還原雲端紀錄"), .onRelease = guard([this] { confirmRestore(); })},
        {.y = 30});
    const Action onInvite = guard([this] { invite(); });
    btnInvite = _ROUND_BUTTON({.text = _("邀請"), .width = 80, .height = 25, .onRelease = onInvite},
                              {.x = _RIGHT(50), .y = btnBack->y});
}

void Friends::willEnterScene() {
    ListScene::willEnterScene();
    imgLoading->reset();
    showList(false);
    labelError->isVisible = false;
    hideCards();

    btnFBLogin->isVisible = !isLoggedIn();
    if (btnFBLogin->isVisible) return;
    showMessage(_("資料讀取中..."));
    imgLoading->show();
}

void Friends::enterScene() {
    // The others already have the log-in button from willEnterScene.
    if (!isLoggedIn()) return;
    _WAIT(500);
    reload();
}

void Friends::goHome() {
    // Cancelled before account is emptied, as the task could otherwise still set it or bind it.
    _CANCEL(handleLogin);
    for (const auto& row : scrollItem) row->cancelFetch();
    // With the choice left open, the next visit would take this account's session for the bound one's.
    const auto visitor = std::exchange(account, {});
    // After a binding the two ids are equal and the session stays. It also stays when the record
    // has no valid id, for then isLoggedIn fails and the next visit asks for a log-in anyway.
    if (visitor && FacebookEx::chackUserId(_USER->fbid) && visitor->id != _USER->fbid) facebookEx->logout();
    ListScene::goHome();
}

void Friends::showList(bool isShown) {
    scrollView->isVisible = isShown;
    btnInvite->isVisible = isShown && _OS() == Os::android;
}

void Friends::showMessage(const std::string& text) {
    labelError->setText(text);
    labelError->isVisible = true;
}

void Friends::hideCards() { groupOverwrite->isVisible = groupSync->isVisible = false; }

void Friends::showFacebookError(const std::optional<SocialEvent>& event, const std::string& text) {
    // Without an event the caller's text is shown.
    showMessage(event && event->isConnected == false ? _("網路未連線") : text);
    imgLoading->hide();
    btnFBLogin->isVisible = true;
    // Both start transparent and fade in together. The wait at the end covers the fade, which is
    // why this must run inside a task.
    labelError->alpha = btnFBLogin->alpha = 0;
    play(labelError, {.time = 300, .alpha = 1});
    play(btnFBLogin, {.time = 300, .alpha = 1});
    _WAIT(300);
}

void Friends::invite() {
    // A second tap while an invitation is under way does nothing.
    if (handleInvite.isActive()) return;
    handleInvite = _SYNC(hold([this] {
        // The log-in is tried only when there is no session, and the dialog opens only after it
        // has succeeded.
        if (!facebookEx->isAuth() && facebookEx->login().listen().isError) {
            // The message and the log-in button come up over the rows, which make way for them.
            scrollView->isVisible = false;
            return showInviteError();
        }
        const SocialEvent answer = facebookEx->showAppRequestsDialog().listen();
        // A cancelled dialog is no error: the list stays as it is, without a message.
        if (answer.isCancelled) return;
        if (answer.isError) {
            showList(false);
            return showInviteError();
        }
        storyboard->showOverlay<AlertDialog>({.title = _("邀請送出成功"), .desc = _("朋友越多越好玩！")});
    }));
}

void Friends::showInviteError() {
    showMessage(_("無法連結 FACEBOOK"));
    btnFBLogin->isVisible = true;
    imgLoading->hide();
}

} // namespace vemdrel
