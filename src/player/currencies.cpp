/*
 * Compares a cost with the player's gold and gems, and exchanges gems for gold in the record. The
 * exchange takes its amounts from the check, so make that just before.
 */
#include "src/player/currencies.hpp"

#include "src/player/_USER.hpp"

namespace vemdrel {

namespace {

constexpr double kSecondsPerGem = 300;

} // namespace

ResourceCheck checkUserResource(const Cost& cost) {
    ResourceCheck check{.gold = _USER->gold - cost.gold, .gem = _USER->gem - cost.gem};
    check.isGoldEnough = check.gold >= 0;
    // Rounded up to whole gems: 1500 gold short takes 2, and 500 is left over.
    check.gem2Gold = check.isGoldEnough ? 0 : std::ceil(-check.gold / kGoldPerGem);
    check.gemNeed = check.gem2Gold + cost.gem;
    check.isGemEnough = check.gemNeed <= _USER->gem;
    check.isResourceEnough = check.isGoldEnough && check.gem >= 0;
    return check;
}

bool exchangeUserResource(const ResourceCheck& diff) {
    if (_USER->gem < std::max(diff.gemNeed, diff.gem2Gold)) return false;
    _USER->gem -= diff.gem2Gold;
    _USER->gold += diff.gem2Gold * kGoldPerGem;
    return true;
}

double boostPrice(double secondsLeft) { return secondsLeft > 0 ? std::ceil(secondsLeft / kSecondsPerGem) : 0; }

} // namespace vemdrel
