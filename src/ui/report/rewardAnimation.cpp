/*
 * Streams coins for a second and a half after a match that was won or lost. `play` returns at
 * once, and a delayed call stops the stream.
 */
#include "src/ui/report/rewardAnimation.hpp"

#include "lib/kelvoEx.hpp"

namespace vemdrel {
namespace {

double coinsPerSecond(double gold) {
    struct Row {
        double below, rate;
    };
    // Sorted upwards, with each bound exclusive: 5000 is not below 5e3, so it takes the rate 9.
    constexpr Row kRates[] = {{5e2, 7},  {5e3, 8},  {5e4, 9},  {5e5, 11}, {5e6, 13},
                              {5e7, 15}, {5e8, 17}, {5e9, 19}, {5e10, 20}};
    for (const auto& [below, rate] : kRates)
        if (gold < below) return rate;
    return 21;
}

} // namespace

RewardAnimation::RewardAnimation()
    : stream(*this, {"emitterRewardAnimationCoin", "ptRewardAnimationCoin"},
             {"emitterRewaedAnimationFlare", "ptRewardAnimationFlare"}) {}

void RewardAnimation::play(Outcome outcome, double goldDiff) {
    isVisible = true;
    if (outcome == Outcome::draw) return;
    // Mirrors the stream: 1 is the rival's side, on the right. The sign of `goldDiff` plays no
    // part, only its size.
    const double loserSide = outcome == Outcome::win ? 1 : -1;
    stream.aim({90 * loserSide, 10}, -65 * loserSide);
    stream.start(coinsPerSecond(std::abs(goldDiff)));
    jingleCoins();
    delay(1500, guard([this] { stream.stop(); }));
}

} // namespace vemdrel
