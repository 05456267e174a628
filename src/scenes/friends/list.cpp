/*
 * Loads the friends who play and shows them as rows. reload starts a task that gets the friend ids
 * from Facebook, then their records from the game's server, then builds the rows; a step that
 * fails shows its error and ends the chain. The requests wait, so they belong inside a task.
 * Pictures are not part of this: refreshPictures fetches them for the rows in view.
 */
#include "src/scenes/friends.hpp"

#include "lib/json.hpp"
#include "src/_APP/_APP.hpp"
#include "src/player/servers.hpp"
#include "src/services/_GS.hpp"

namespace vemdrel {
namespace {

constexpr double kRowGap = 4;
/// How far out of view a row keeps its picture.
constexpr double kPictureReach = 2000;

/// Waits. Nothing on failure.
std::optional<std::vector<FriendRecord>>
requestFriendRecords(const std::string& fbid, const std::vector<std::string>& friendIds, const std::string& auth) {
    const Form fields{
        {"fbid", fbid}, {"f", friendIds}, {"auth", auth}, {"international", _APP->international ? "1" : "0"}};
    const HttpEvent reply =
        http->request({.url = _APP->url.friends, .method = "POST", .data = fields, .timeout = 20000, .json = true})
            .listen();
    // A reply that is not an array counts as a failure. An empty array is a success and gives an
    // empty list.
    if (reply.isError || !reply.json().is_array()) return {};

    std::vector<FriendRecord> records;
    for (const Json& record : reply.json()) records.push_back(readFriendRecord(record));
    return records;
}

} // namespace

void Friends::reload() {
    // Kept in handleLogin, so that goHome can cancel it.
    handleLogin = _SYNC(hold([this] {
        imgLoading->show();
        getFacebookFriendList();
        // Runs whether or not the list came up, since getFacebookFriendList shows its own errors
        // and returns normally.
        updateUserToServer();
    }));
}

void Friends::getFacebookFriendList() {
    const FriendListResult friends = facebookEx->execGetFriendList();
    if (friends.isError) return showFacebookError(facebookEx->event, _("無法連結 FACEBOOK"));
    getFriendListFromDataServer(_USER->fbid, friends.data);
}

void Friends::getFriendListFromDataServer(const std::string& fbid, const std::vector<std::string>& friendIds) {
    // Unlike a backup's, this subject is the same in both editions.
    const auto auth = generateJWTToken("fb:" + fbid);
    // No request was made, so no event is passed and the network is not blamed.
    if (!auth) return showFacebookError({}, _("無法讀取好友名單"));
    const auto records = requestFriendRecords(fbid, friendIds, *auth);
    if (!records) return showFacebookError(facebookEx->event, _("無法讀取好友名單"));

    buildScrollView(*records);
    btnFBLogin->isVisible = labelError->isVisible = false;
    showList(true);
    imgLoading->hide();
}

void Friends::buildScrollView(const std::vector<FriendRecord>& records) {
    // Cleared together with the view's rows, because refreshPictures walks this list and must not
    // meet rows of the previous one.
    scrollItem.clear();
    scrollView->sleep();
    scrollView->clear();
    _GS->unlockAchievement(Achievement::friend_1, static_cast<double>(records.size()));

    // y is a row's centre, so the first lies half a height down.
    double y = FriendRow::kHeight / 2;
    for (const FriendRecord& record : records) {
        scrollItem.push_back(_UI<FriendRow>(record, {.parent = scrollView, .x = _CX, .y = y}));
        scrollView->addRow(scrollItem.back());
        y += FriendRow::kHeight + kRowGap;
    }
    scrollView->wakeup();
    scrollView->init();
}

void Friends::refreshPictures(const ScrollEvent& position) {
    // Scrolling down makes y negative: at -300 in a view 400 high, the rows from 300 to 700 are in
    // view.
    const double top = -position.y;
    const double bottom = top + scrollView->height();
    int started = 0;
    for (const auto& row : scrollItem) {
        // Zero or less while the row's centre is in view, otherwise the distance to the nearer
        // edge. With 300 to 700 in view, a row at 750 gives 50 and one at 100 gives 200.
        const double outOfView = std::max(top - row->y, row->y - bottom);
        // The rows that start a fetch in this pass get 0, 100, 200 and so on; rows that need no
        // picture do not use up a step.
        if (outOfView <= 0 && row->needsPicture()) row->fetchPicture(100 * started++);
        if (outOfView >= kPictureReach) row->dropPicture();
    }
}

} // namespace vemdrel
