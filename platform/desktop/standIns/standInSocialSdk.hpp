// A social SDK that shows nothing, and logs in to the stand-in server's demonstration account after a short pause.
#pragma once

#include "platform/socialSdk.hpp"

namespace vemdrel {

class StandInSocialSdk : public SocialSdk {
public:
    enum class Outcome { succeeds, isCancelled, fails };

    /// Of the log-ins and dialogs from now on.
    Outcome outcome = Outcome::succeeds;
    /// The permissions that the player turns down in a log-in, whether it then succeeds or is cancelled.
    std::vector<std::string> declined;
    bool isLoaded = true;
    bool hasApp = true;
    /// What a log-in hands out: the token that the Graph host accepts.
    std::string token;
    int installs = 0;

    bool isActive() const override { return isLoaded; }
    bool isAppEnabled() const override { return hasApp; }
    std::optional<AccessToken> currentAccessToken() const override { return session; }

    void login() override;
    void logout() override;
    void showRequestsDialog(const std::string& message, const std::string& filter) override;
    void publishInstall() override { ++installs; }

private:
    void finishLogin();
    void openSession();

    std::optional<AccessToken> session;
};

} // namespace vemdrel
