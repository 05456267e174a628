#include "lib/facebookEx.hpp"

#include "lib/json.hpp"
#include "lib/kelvoEx/storage.hpp"
#include "platform/clock.hpp"
#include "platform/phone.hpp"

namespace vemdrel {
namespace {

using enum ExecError;

constexpr const char* kFriendsFile = "fb_friends.es";
constexpr StoreOptions kFriendsStore{.form = FileForm::ciphered};
constexpr const char* kFriendsPermission = "user_friends";
constexpr const char* kReportTitle = "facebookEx";

} // namespace

LoginResult FacebookEx::execLogin(const LoginOptions& options) {
    const Permissions permissions = options.permissions.value_or(settings.permissions);
    LoginResult result{checkSdk()};
    if (!result.isError) result = {ensureSession(permissions)};
    if (!result.isError && options.shouldCheckOfflinePermissions) result = {checkDeclined(permissions)};
    if (!result.isError && options.shouldCheckOnlinePermissions) result = {checkGranted(permissions)};
    if (!result.isError && options.shouldGetProfile) result = fetchProfile(options.shouldCheckProfile);
    if (!result.isError) shouldRelogin = false;
    return result;
}

ExecResult FacebookEx::checkSdk() {
    if (isPluginActive() && isAppEnabled()) return {};
    const ExecError error = isPluginActive() ? fb_app_not_enabled : plugin_not_avtive;
    logErrorToServer(settings.playerCode(), kReportTitle, errorCode(error));
    return {.isError = true, .error = error};
}

ExecResult FacebookEx::ensureSession(const Permissions& permissions) {
    if (isAuth()) return {};
    const SocialEvent answer = login(permissions).listen();
    if (answer.phase == SocialEvent::Phase::loginCancelled)
        return fail({.error = login_cancelled,
                     .lastError = lastError.value_or(""),
                     .permission = lastDeclined(permissions).value_or("?")});
    return answer.isError ? reportAndFail(login_failed) : ExecResult();
}

ExecResult FacebookEx::checkDeclined(const Permissions& permissions) {
    const auto declined = lastDeclined(permissions);
    return declined ? fail({.error = check_offline_permissions_failed, .permission = *declined}) : ExecResult();
}

ExecResult FacebookEx::checkGranted(const Permissions& permissions) {
    const SocialEvent answer = getPermissions().listen();
    if (answer.isError) return reportAndFail(get_online_permissions_failed);
    for (const std::string& permission : permissions)
        if (!checkOnlinePermission(answer, permission))
            return fail({.error = check_online_permissions_failed, .permission = permission});
    return {};
}

LoginResult FacebookEx::fetchProfile(bool shouldCheck) {
    const SocialEvent answer = getMe().listen();
    if (answer.isError) return {reportAndFail(get_me_failed)};
    const SocialProfile profile{socialIdOf(answer.json()), fieldOr(answer.json(), "name", std::string())};
    if (shouldCheck && (profile.id.empty() || profile.name.empty()))
        return {reportAndFail(chack_fbdata_failed, "chack_login_fbdata_failed"), std::nullopt, profile};
    return {{}, profile};
}

FriendListResult FacebookEx::execGetFriendList(const FriendListOptions& options) {
    if (const auto cached = options.cache ? cachedFriendList() : std::nullopt) return {{}, *cached};

    const SocialEvent answer = getFriendList().listen();
    if (answer.isError) return {reportAndFail(get_friend_list_failed)};
    const Json& people = field(answer.json(), "data");
    if (!people.is_array())
        return {reportAndFail(check_friend_list_failed, "check_friend_list_failed: json.data==nil")};

    FriendListResult result{people.empty() ? checkEmptyFriendList(options) : ExecResult()};
    for (const Json& person : people)
        if (std::string id = socialIdOf(person); !id.empty()) result.data.push_back(std::move(id));
    if (options.cache && !result.isError) {
        lastGetFriendListTime = phone->clock.now();
        saveData(kFriendsFile, result.data, kFriendsStore);
    }
    return result;
}

/// A player who withholds the list gets the same answer as one without friends.
ExecResult FacebookEx::checkEmptyFriendList(const FriendListOptions& options) {
    if (options.shouldCheckOfflinePermissions && !checkOfflinePermission(kFriendsPermission))
        return fail({.error = check_offline_permissions_failed, .permission = kFriendsPermission});
    if (options.shouldCheckOnlinePermissions && !checkOnlinePermission(getPermissions().listen(), kFriendsPermission))
        return fail({.error = get_online_permissions_failed, .permission = kFriendsPermission});
    return {};
}

std::optional<std::vector<std::string>> FacebookEx::cachedFriendList() const {
    if (lastGetFriendListTime == 0 || phone->clock.now() - lastGetFriendListTime >= settings.friendListExpire)
        return {};
    std::optional<std::vector<std::string>> ids;
    readJson(loadData(kFriendsFile, kFriendsStore), ids);
    return ids;
}

std::optional<std::string> FacebookEx::lastDeclined(const Permissions& permissions) const {
    std::optional<std::string> declined;
    for (const std::string& permission : permissions)
        if (!checkOfflinePermission(permission)) declined = permission;
    return declined;
}

ExecResult FacebookEx::fail(ExecResult failure) {
    dropSession();
    failure.isError = true;
    return failure;
}

ExecResult FacebookEx::reportAndFail(ExecError error, const std::optional<std::string>& message) {
    logErrorToServer(settings.playerCode(), kReportTitle, message);
    return fail({.error = error, .lastError = lastError.value_or("")});
}

} // namespace vemdrel
