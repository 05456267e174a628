// Achievements. The game keeps no record of them: it reports its statistics, and the game network holds the state.
#pragma once

#include "engine/handle.hpp"
#include "engine/service.hpp"

#include <optional>
#include <string>

namespace vemdrel {

enum class Achievement { win_1, win_2, lose_1, lose_2, play_1, gold_1, friend_1 };

/// Without a signed-in player, and always in the simulator, nothing is sent and nothing is kept for later.
class GameServices {
public:
    std::optional<std::string> playerID, alias;
    bool isConnected = false;

    void init();
    void login();
    bool checkConnected();
    void showAchievementList();

    /// Asks for the achievement if the player record has earned it. `value` is the number of friends, for `friend_1`.
    void unlockAchievement(Achievement key, double value = 0, Action onDone = {});
    /// `onDone` runs when the network has answered, whatever the answer.
    void requestUnlockAchievement(const std::string& id, Action onDone = {});

private:
    void signInAfresh(double pause);
    void requestLocalPlayer();
};

inline constinit Service<GameServices> _GS;

} // namespace vemdrel
