/*
 * Binds the player record to a social account and settles which record survives when the cloud
 * holds another. For an account other than the bound one, login asks checkCloudSync, and binds and
 * saves at once if there is no copy. If there is one, the task ends and the player chooses between
 * two cards, whose confirmations finish the binding. They rely on account and syncData, which the
 * login has set by then.
 */
#include "src/scenes/friends.hpp"

#include "src/player/servers.hpp"
#include "src/scenes/reload.hpp"
#include "src/services/socialAccount.hpp"
#include "src/ui/dialog/confirm.hpp"

namespace vemdrel {
namespace {

// Call it after bindUser: both uploads take the account from the record.
void saveEverywhere() {
    saveUser(true);
    updateUserToServer();
    syncUser();
}

} // namespace

void Friends::login() {
    btnFBLogin->isVisible = labelError->isVisible = false;
    handleLogin = _SYNC(hold([this] {
        imgLoading->show();
        const LoginResult result = facebookEx->execLogin();
        if (result.isError) return showFacebookError(facebookEx->event, loginErrorText(result, _("無法連結 FACEBOOK")));

        account = result.data;
        // An account that is bound already skips the cloud check, as its copy belongs to this
        // record.
        if (account->id != _USER->fbid && !checkCloudSync(account->id)) return;
        bindUser(*account);
        saveEverywhere();
        getFacebookFriendList();
    }));
}

bool Friends::checkCloudSync(const std::string& fbid) {
    // Cleared first, so that a failed request does not leave an earlier account's copy to be
    // restored.
    syncData.reset();
    const CloudReply cloud = requestCloudRecord(fbid);
    if (cloud.isError) {
        // The account was not bound, so its session must not stay open beside a record that names
        // another.
        facebookEx->logout();
        showFacebookError({}, _("無法連線同步伺服器"));
        return false;
    }
    syncData = cloud.data;
    if (syncData) offerBothRecords();
    // False after a copy was found too: login must not bind before the player has chosen.
    return !syncData;
}

void Friends::offerBothRecords() {
    showMessage(_("發現之前綁定的雲端紀錄"));
    groupOverwrite->slideIn(*_USER, -70);
    groupSync->slideIn(syncData->preview(), 70);
    imgLoading->hide();
}

void Friends::confirmOverwrite() {
    const Answer onYes = guard([this](Dialog& dialog) {
        playSound("start");
        bindUser(*account);
        saveEverywhere();
        labelError->isVisible = false;
        reload();
        hideCards();
        dialog.hide();
    });
    storyboard->showOverlay<ConfirmDialog>({.title = _("使用目前記錄綁定遊戲?"),
                                            .desc = _("之前的雲端紀錄將被覆蓋"),
                                            .isAutoCancel = true,
                                            .onYes = onYes});
}

void Friends::confirmRestore() {
    const Answer onYes = guard([this](Dialog& dialog) {
        dialog.hide();
        playSound("start");
        // Bound first: a copy that names no account must not be backed up to the one that this phone had before.
        bindUser(*account);
        restoreUser(syncData);
        saveEverywhere();
        // The qualified name selects the free function; a plain reload() would be the member that
        // only loads the friend list.
        vemdrel::reload();
    });
    storyboard->showOverlay<ConfirmDialog>(
        {.title = _("還原雲端紀錄?"), .desc = _("目前的遊戲紀錄將被覆蓋"), .isAutoCancel = true, .onYes = onYes});
}

} // namespace vemdrel
