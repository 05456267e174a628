// A game network of one player, who is always welcome and whose achievements last until the game ends.
#pragma once

#include "platform/gameNetwork.hpp"

#include <vector>

namespace vemdrel {

class StandInGameNetwork : public GameNetwork {
public:
    /// While set, every sign-in fails.
    bool refusesSignIn = false;
    /// The id of every unlock asked for, repeats included.
    std::vector<std::string> unlocks;

    void init(Action onComplete) override;
    void loadLocalPlayer(std::function<void(const LocalPlayer&)> onComplete) override;
    void login(Action onComplete) override;
    void logout() override { isSignedIn = false; }
    bool isConnected() const override { return isSignedIn; }

    /// Lists them in an alert, the earned ones with a full star.
    void showAchievements() override;
    void unlockAchievement(const std::string& id, Action onComplete) override;

private:
    bool isSignedIn = false;
};

} // namespace vemdrel
