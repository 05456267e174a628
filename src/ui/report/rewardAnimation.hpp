// The coins that fly from the loser's portrait to the winner's: the more gold, the more of them.
#pragma once

#include "src/match/game.hpp"
#include "src/ui/coinStream.hpp"

namespace vemdrel {

/// Place it between the two portraits.
class RewardAnimation : public Group {
public:
    RewardAnimation();

    /// Does not wait. Nothing flies after a draw.
    void play(Outcome outcome, double goldDiff);
    void reset() { isVisible = false; }

private:
    CoinStream stream;
};

} // namespace vemdrel
