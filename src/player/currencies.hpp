// Whether the player can pay a cost, and the exchange of gems for missing gold. The payer takes the cost itself.
#pragma once

#include "src/data/cost.hpp"

namespace vemdrel {

inline constexpr double kGoldPerGem = 1000;

struct ResourceCheck {
    /// What paying would leave; negative when short.
    double gold = 0;
    double gem = 0;
    /// Gems that cover the missing gold.
    double gem2Gold = 0;
    /// Those and the cost's own gems.
    double gemNeed = 0;
    bool isGoldEnough = false;
    /// It can be paid after an exchange.
    bool isGemEnough = false;
    /// It can be paid as things stand.
    bool isResourceEnough = false;
};

ResourceCheck checkUserResource(const Cost& cost = {});

/// Turns `gem2Gold` gems into gold, without saving. False, and nothing changes, when the gems do not suffice.
bool exchangeUserResource(const ResourceCheck& diff);

/// The gems that finish a job at once: one for every started five minutes.
double boostPrice(double secondsLeft);

} // namespace vemdrel
