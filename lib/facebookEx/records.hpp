// What the social-login wrapper answers with.
#pragma once

#include "lib/http.hpp"
#include "platform/socialSdk.hpp"

namespace vemdrel {

/// How a plain operation ended. While one is pending, it is an `ERROR` and nothing more.
struct SocialEvent {
    enum class Type { none, session, dialog, request };
    using Phase = SocialSdk::Event::Phase;

    Type type = Type::none;
    Phase phase = Phase::unknown;
    bool didComplete = false;
    /// A dialog's result text, or a request's body.
    std::string response;
    /// Known only when the network was tried.
    std::optional<bool> isConnected, isWifi;
    /// The operation that was pending when the event came.
    std::string action;

    ResultCode code = ERROR;
    bool isError = false;
    bool isCancelled = false;
    /// The request was not sent, for want of a token.
    bool invalidLogin = false;

    Ref<const Json> decoded;
    /// Of a picture fetch.
    std::optional<HttpEvent> download;

    /// A request's body; null when there is none.
    const Json& json() const;
};

/// Spelled as the error log and the test scene know them.
enum class ExecError {
    none,
    plugin_not_avtive,
    fb_app_not_enabled,
    login_cancelled,
    login_failed,
    check_offline_permissions_failed,
    get_online_permissions_failed,
    check_online_permissions_failed,
    get_me_failed,
    chack_fbdata_failed,
    get_friend_list_failed,
    check_friend_list_failed,
};

/// Empty for `none`.
std::string errorCode(ExecError error);

/// How a whole sequence of operations ended.
struct ExecResult {
    bool isError = false;
    ExecError error = ExecError::none;
    std::string lastError;
    /// For the errors that concern one. "?" when a log-in was cancelled with none declined.
    std::string permission;
};

struct SocialProfile {
    std::string id, name;
};

struct LoginResult : ExecResult {
    std::optional<SocialProfile> data;
    /// The profile that failed the check.
    std::optional<SocialProfile> fbdata;
};

struct FriendListResult : ExecResult {
    /// The friends' ids.
    std::vector<std::string> data;
};

/// The `id` of a person's record, be it a text or a whole number. Empty when it is neither.
std::string socialIdOf(const Json& person);

void to_json(Json& json, const AccessToken& token);
void from_json(const Json& json, AccessToken& token);

} // namespace vemdrel
