// The social network's own code on the phone: its log-in, the token it keeps, and its dialogs.
#pragma once

#include "engine/service.hpp"
#include "engine/signal.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vemdrel {

struct AccessToken {
    std::optional<std::string> appId;
    std::vector<std::string> declinedPermissions;
    /// Unix seconds, as is `lastRefreshed`.
    double expiration = 0;
    std::vector<std::string> grantedPermissions;
    double lastRefreshed = 0;
    /// A secret: never show or log it.
    std::string token;
    std::optional<std::string> userId;
};

class SocialSdk {
public:
    struct Event {
        enum class Type { session, dialog };
        enum class Phase { unknown, login, loginCancelled, logout };
        Type type = Type::session;
        Phase phase = Phase::unknown;
        bool isError = false;
        /// Of a dialog.
        bool didComplete = false;
        /// A dialog's result text, or an error as JSON.
        std::string response;
    };

    /// One for each `login`, `logout` and dialog. Never raised inside a call.
    Signal<const Event&> events;

    virtual ~SocialSdk() = default;

    virtual bool isActive() const = 0;
    virtual bool isAppEnabled() const = 0;
    virtual std::optional<AccessToken> currentAccessToken() const = 0;

    virtual void login() = 0;
    virtual void logout() = 0;
    virtual void showRequestsDialog(const std::string& message, const std::string& filter) = 0;
    virtual void publishInstall() = 0;
};

inline constinit Service<SocialSdk> socialSdk;

} // namespace vemdrel
