#include "lib/facebookEx.hpp"

#include "lib/facebookEx/graphAddress.hpp"
#include "lib/fileSystem.hpp"
#include "lib/json.hpp"
#include "lib/kelvoEx/storage.hpp"
#include "lib/kelvoEx/system.hpp"
#include "platform/clock.hpp"

#include <algorithm>
#include <cmath>

namespace vemdrel {
namespace {

constexpr const char* kTokenFile = "facebook.es";
constexpr StoreOptions kTokenStore{.form = FileForm::ciphered};
constexpr double kSimulatedSessionSeconds = 172'800;
constexpr const char* kGraphVersion = "v2.8/";

} // namespace

FacebookEx::FacebookEx(FacebookSettings chosen) : settings(std::move(chosen)), isSimulator(_IS_SIMULATOR()) {
    if (!isSimulator) sdkEvents = socialSdk->events.subscribe([this](const auto& told) { onSdkEvent(told); });
}

void FacebookEx::init(PictureFolders chosen) {
    folders = std::move(chosen);
    if (!folders.subFolderPic.empty()) fileSystem->mkdir(folders.subFolderPic, folders.dirPic);
    if (!folders.subFolderCover.empty()) fileSystem->mkdir(folders.subFolderCover, folders.dirCover);
}

void FacebookEx::publishInstall() const {
    if (!isSimulator && settings.isConfigured) socialSdk->publishInstall();
}

bool FacebookEx::isPluginActive() const { return isSimulator || socialSdk->isActive(); }
bool FacebookEx::isAppEnabled() const { return isSimulator || socialSdk->isAppEnabled(); }

bool FacebookEx::isAuth() const {
    if (shouldRelogin) return false;
    const auto token = getAccessToken();
    return token && token->declinedPermissions.empty();
}

std::optional<AccessToken> FacebookEx::getAccessToken() const {
    if (!isSimulator) return socialSdk->currentAccessToken();
    AccessToken stored;
    readJson(loadData(kTokenFile, kTokenStore), stored);
    if (!stored.token.empty() && stored.expiration > phone->clock.now()) return stored;
    setAccessToken({});
    return {};
}

void FacebookEx::setAccessToken(const std::optional<AccessToken>& token) const {
    if (isSimulator) saveData(kTokenFile, token ? Json(*token) : Json(), kTokenStore);
}

bool FacebookEx::checkOfflinePermission(const std::string& permission) const {
    const auto token = getAccessToken();
    return !token || std::ranges::count(token->declinedPermissions, permission) == 0;
}

bool FacebookEx::checkOnlinePermission(const SocialEvent& answer, const std::string& permission) {
    const Json& entries = field(answer.json(), "data");
    return entries.is_array() && std::any_of(entries.begin(), entries.end(), [&](const Json& entry) {
               return field(entry, "permission") == permission && field(entry, "status") == "granted";
           });
}

FacebookEx& FacebookEx::login(const std::optional<Permissions>& permissions) {
    awaitSdk("login");
    if (!isSimulator) {
        socialSdk->login();
        return *this;
    }
    simulatedToken = {.expiration = std::floor(phone->clock.now()) + kSimulatedSessionSeconds,
                      .grantedPermissions = permissions.value_or(settings.permissions),
                      .token = settings.simulatorAccessToken};
    onSdkEvent({.phase = SocialEvent::Phase::login});
    return *this;
}

FacebookEx& FacebookEx::logout() {
    awaitSdk("logout");
    if (isSimulator)
        onSdkEvent({.phase = SocialEvent::Phase::logout});
    else
        socialSdk->logout();
    return *this;
}

FacebookEx& FacebookEx::showAppRequestsDialog(const std::string& message, const std::string& filter) {
    awaitSdk("dialog:showAppRequestsDialog");
    if (isSimulator)
        onSdkEvent({.type = SocialSdk::Event::Type::dialog, .didComplete = true, .response = "success"});
    else
        socialSdk->showRequestsDialog(message, filter);
    return *this;
}

FacebookEx& FacebookEx::request(const std::string& path, const std::string& method, Form fields) {
    const auto operation = prepareWaiting("request:" + path);
    const auto token = getAccessToken();
    if (!token) {
        response(operation, {.isError = true, .invalidLogin = true});
        return *this;
    }
    fields.add({"access_token", token->token});
    const auto onComplete = [this, operation](const HttpEvent& reply) {
        listener(operation, {.type = SocialEvent::Type::request,
                             .response = reply.response,
                             .isConnected = reply.isConnected,
                             .isWifi = reply.isWifi,
                             .isError = reply.isError});
    };
    httpRequest(
        {.url = settings.graphHost + kGraphVersion + path, .method = method, .data = fields, .onComplete = onComplete});
    return *this;
}

FacebookEx& FacebookEx::getMe() {
    return request("me", "GET", {{"fields", "id,token_for_business,name,first_name,last_name,gender,locale,timezone"}});
}

FacebookEx& FacebookEx::getFriendList(int limit) {
    return request("me/friends", "GET", {{"limit", std::to_string(limit)}});
}

FacebookEx& FacebookEx::getPermissions() { return request("me/permissions"); }

FacebookEx& FacebookEx::revokePermission(const std::string& permission) {
    return request("me/permissions/" + permission, "DELETE");
}

SocialEvent FacebookEx::listen() {
    const auto operation = latest;
    if (!operation) return event;
    _WAIT([&] { return !operation->outcome; });
    return event = *operation->outcome;
}

Ref<FacebookEx::Operation> FacebookEx::prepareWaiting(const std::string& name) {
    isWaiting = true;
    event = {};
    action = name;
    return latest = std::make_shared<Operation>(Operation{name});
}

/// The SDK's events do not say which call they answer, so a call that is still open fails here.
void FacebookEx::awaitSdk(const std::string& name) {
    if (latestOfSdk && !latestOfSdk->outcome) latestOfSdk->outcome = {.isError = true};
    latestOfSdk = prepareWaiting(name);
}

/// The answer to a request that was given up must not pass for the answer to the next one.
void FacebookEx::response(const Ref<Operation>& operation, SocialEvent result) {
    if (!operation->outcome) operation->outcome = result;
    if (operation != latest) return;
    event = std::move(result);
    isWaiting = false;
}

FacebookEx::PicturePath FacebookEx::getPicPathInfo(const std::string& id) const {
    const std::string folder = folders.subFolderPic.empty() ? "" : folders.subFolderPic + "/";
    return {folder + id + ".jpg", folders.dirPic};
}

Http& FacebookEx::getPicture(const std::string& id, const PictureOptions& options) {
    if (!isPlainFileName(id)) {
        if (options.onError) options.onError({});
        return *http;
    }
    isWaiting = true;
    const auto [path, dir] = getPicPathInfo(id);
    return http->download({.url = graphPictureAddress(settings.graphHost, id, options.width, options.height),
                           .path = path,
                           .dir = dir,
                           .cache = true,
                           .expire = options.expire,
                           .onError = options.onError,
                           .onSuccess = options.onSuccess,
                           .onComplete = [this](const HttpEvent& download) { finishPicture(download); }});
}

void FacebookEx::finishPicture(const HttpEvent& download) {
    if (latest && !latest->outcome) return;
    event = {.code = download.code, .isError = download.isError, .download = download};
    if (!download.cached) event.isConnected = download.isConnected;
    isWaiting = false;
}

void FacebookEx::logErrorToServer(const std::string& uid, const std::string& title,
                                  const std::optional<std::string>& message) {
    if (!isLogError || !lastError) return;
    const Form fields{{"uid", uid}, {"title", title}, {"msg", message.value_or(*lastError)}};
    http->request({.url = settings.logUrl + "error.php", .method = "POST", .data = fields}).listen();
}

} // namespace vemdrel
