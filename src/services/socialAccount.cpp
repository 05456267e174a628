/*
 * Connects the social log-in with the app's configuration, the player's record and the messages
 * shown on failure.
 */
#include "src/services/socialAccount.hpp"

#include "src/_APP/_APP.hpp"
#include "src/player/_USER.hpp"

namespace vemdrel {

// Without a configured section the fields come from a default record, and `isConfigured` tells the
// two cases apart. `playerCode` is a function, so the code is read when needed and not frozen
// here.
FacebookSettings facebookSettings() {
    const Config::Facebook record = _APP->facebook.value_or(Config::Facebook{});
    return {.isConfigured = _APP->facebook.has_value(),
            .permissions = record.permissions,
            .simulatorAccessToken = record.simulatorAccessToken,
            .friendListExpire = _APP->expire.facebookFriendList,
            .graphHost = _APP->hosts.graph,
            .logUrl = _APP->url.log,
            .playerCode = [] { return _USER->code; }};
}

void bindUser(const SocialProfile& account) {
    _USER->login = Login::fb;
    _USER->fbid = account.id;
    _USER->fbname = _USER->name = account.name;
}

// The error decides first, and the permission only for errors not listed: "user_friends" then
// gives the friend list message.
std::string loginErrorText(const ExecResult& failure, const std::string& otherwise) {
    using enum ExecError;
    switch (failure.error) {
    case plugin_not_avtive:
    case fb_app_not_enabled:
    case get_online_permissions_failed: return _("無法連結 FACEBOOK");
    case get_me_failed:
    case chack_fbdata_failed: return _("無法取得公開資料授權");
    default:
        if (failure.permission == "public_profile") return _("無法取得公開資料授權");
        return failure.permission == "user_friends" ? _("無法取得朋友名單授權") : otherwise;
    }
}

} // namespace vemdrel
