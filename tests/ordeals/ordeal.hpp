// The fixture of the ordeals: journeys of many seeded rounds, in which the game is treated badly.
#pragma once

#include "../journeys/socialJourney.hpp"
#include "tests/support/vandal.hpp"

namespace vemdrel {

/// The sponsor's tile is on the Chinese hub in August 2016.
inline constexpr double kCampaignDay = 1'470'830'400;

class Ordeal : public SocialJourney {
protected:
    /// Plays a round for each of `soakSeeds`, until one fails.
    void playRounds(int usualRounds, const std::function<void(std::uint32_t seed)>& round);
    /// Launches on an emptied data directory.
    void install(LaunchOptions options);

    /// Until a touch would reach the game or an alert.
    void awaitInput();
    /// Gets to the hub by what a player can do, and proves that it answers. Throws if there is no way.
    void findWayToHub();
    void startFirstStage();
    /// Lets the renderer meet what is on the screen. That takes long, so most rounds go without.
    void draw(std::uint32_t seed) {
        if (seed % 5 == 3) shot("/dev/null");
    }

    TemporaryDirectory directory;

private:
    bool opensProfile();
};

} // namespace vemdrel
