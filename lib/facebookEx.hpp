// The one way to the social network: its SDK and its Graph host. In the simulator it does without the SDK.
#pragma once

#include "lib/facebookEx/records.hpp"

namespace vemdrel {

using Permissions = std::vector<std::string>;

struct FacebookSettings {
    /// Whether the configuration has a record for the network at all. Without one no install is announced.
    bool isConfigured = true;
    Permissions permissions;
    std::string simulatorAccessToken;
    /// Seconds for which the friends' ids are not asked for again.
    double friendListExpire = 0;
    /// Both end in "/".
    std::string graphHost, logUrl;
    /// Names the player in error reports.
    std::function<std::string()> playerCode;
};

struct PictureFolders {
    Dir dirPic = Dir::tmp;
    std::string subFolderPic = "fb_pic";
    Dir dirCover = Dir::tmp;
    std::string subFolderCover = "fb_cover";
};

struct PictureOptions {
    int width = 100;
    int height = 100;
    /// Seconds for which the file serves.
    double expire = 864'000;
    HttpCallback onSuccess, onError;
};

struct LoginOptions {
    /// Those of the settings unless given.
    std::optional<Permissions> permissions;
    bool shouldCheckOfflinePermissions = true;
    bool shouldCheckOnlinePermissions = true;
    bool shouldGetProfile = true;
    bool shouldCheckProfile = true;
};

struct FriendListOptions {
    bool shouldCheckOfflinePermissions = true;
    bool shouldCheckOnlinePermissions = true;
    bool cache = true;
};

/// Inside a task: `const SocialEvent me = facebookEx->getMe().listen();`.
class FacebookEx {
public:
    struct PicturePath {
        std::string path;
        Dir dir;
    };

    explicit FacebookEx(FacebookSettings chosen);

    SocialEvent event;
    std::string action;
    bool isWaiting = false;
    /// Set by failures, and cleared only by an `execLogin` that succeeds.
    bool shouldRelogin = false;
    bool isLogError = true;
    std::optional<std::string> lastError;

    void init(PictureFolders chosen = {});
    void publishInstall() const;

    bool isPluginActive() const;
    bool isAppEnabled() const;
    bool isAuth() const;
    /// Whether a stored social id names an account.
    static bool chackUserId(const std::string& id) { return !id.empty() && id != "0"; }

    /// The SDK's on a device. The simulator keeps its own in a file, which only it can set.
    std::optional<AccessToken> getAccessToken() const;
    void setAccessToken(const std::optional<AccessToken>& token) const;
    /// False only for one that the token says was declined.
    bool checkOfflinePermission(const std::string& permission) const;
    static bool checkOnlinePermission(const SocialEvent& answer, const std::string& permission);

    FacebookEx& login(const std::optional<Permissions>& permissions = {});
    FacebookEx& logout();
    FacebookEx& showAppRequestsDialog(const std::string& message = "You should download this game!",
                                      const std::string& filter = "APP_NON_USERS");
    FacebookEx& request(const std::string& path, const std::string& method = "GET", Form fields = {});
    FacebookEx& getMe();
    FacebookEx& getFriendList(int limit = 200);
    FacebookEx& getPermissions();
    FacebookEx& revokePermission(const std::string& permission);
    /// Waits for the last of the operations above to have begun, and gives its own event whatever else ends meanwhile.
    SocialEvent listen();

    PicturePath getPicPathInfo(const std::string& id) const;
    /// Never ends the wait for another operation. An id that is not a plain file name fails at once.
    Http& getPicture(const std::string& id, const PictureOptions& options = {});

    /// These three wait, so call them inside a task.
    LoginResult execLogin(const LoginOptions& options = {});
    FriendListResult execGetFriendList(const FriendListOptions& options = {});
    /// Sends nothing unless there is a `lastError`, which is also the default message.
    void logErrorToServer(const std::string& uid, const std::string& title = "facebookEx",
                          const std::optional<std::string>& message = {});

private:
    struct Operation {
        std::string action;
        std::optional<SocialEvent> outcome;
    };

    Ref<Operation> prepareWaiting(const std::string& name);
    void awaitSdk(const std::string& name);
    void response(const Ref<Operation>& operation, SocialEvent result);
    void finishPicture(const HttpEvent& download);

    void onSdkEvent(const SocialSdk::Event& told);
    void listener(const Ref<Operation>& operation, SocialEvent arrived);
    bool judge(SocialEvent& arrived);
    bool judgeSession(const SocialEvent& arrived);
    bool judgeDialog(SocialEvent& arrived);
    bool judgeRequest(SocialEvent& arrived);
    void noteError(const std::string& where, const Json& body);
    void dropSession();

    /// The steps of the two sequences.
    ExecResult checkSdk();
    ExecResult ensureSession(const Permissions& permissions);
    ExecResult checkDeclined(const Permissions& permissions);
    ExecResult checkGranted(const Permissions& permissions);
    LoginResult fetchProfile(bool shouldCheck);
    ExecResult checkEmptyFriendList(const FriendListOptions& options);
    std::optional<std::vector<std::string>> cachedFriendList() const;
    std::optional<std::string> lastDeclined(const Permissions& permissions) const;
    ExecResult fail(ExecResult failure);
    ExecResult reportAndFail(ExecError error, const std::optional<std::string>& message = {});

    const FacebookSettings settings;
    const bool isSimulator;
    PictureFolders folders;
    double lastGetFriendListTime = 0;
    /// The last operation begun, and the last of those that the SDK answers.
    Ref<Operation> latest, latestOfSdk;
    /// What the simulator's log-in hands out, in place of the SDK's current token.
    std::optional<AccessToken> simulatedToken;
    Subscription sdkEvents;
};

inline constinit Service<FacebookEx> facebookEx;

} // namespace vemdrel
