// The platform's game network, which signs the player in and keeps the achievements.
#pragma once

#include "engine/handle.hpp"
#include "engine/service.hpp"

#include <string>

namespace vemdrel {

/// Completions come in a later frame, whether or not the request succeeded.
class GameNetwork {
public:
    struct LocalPlayer {
        bool isAuthenticated = false;
        std::string playerID;
        std::string alias;
    };

    virtual ~GameNetwork() = default;

    /// On iOS this signs the player in as well.
    virtual void init(Action onComplete) = 0;
    virtual void loadLocalPlayer(std::function<void(const LocalPlayer&)> onComplete) = 0;

    /// These three are Android's. The sign-in counts as the player's own wish, so it may show its screens.
    virtual void login(Action onComplete) = 0;
    virtual void logout() = 0;
    virtual bool isConnected() const = 0;

    virtual void showAchievements() = 0;
    /// In full, with the platform's banner.
    virtual void unlockAchievement(const std::string& id, Action onComplete) = 0;
};

inline constinit Service<GameNetwork> gameNetwork;

} // namespace vemdrel
