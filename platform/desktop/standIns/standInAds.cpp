/*
 * Plays an interstitial as a chain of engine timers. After 600 ms `startClip` reports `adStart`,
 * and 3000 ms later `endClip` reports `adView` and then `adEnd`. Each step reads `outcome` afresh,
 * so a change also affects a clip under way.
 */
#include "platform/desktop/standIns/standInAds.hpp"

#include "engine/engine.hpp"
#include "platform/controls.hpp"
#include "platform/phone.hpp"

namespace vemdrel {
namespace {

using enum AdNetwork::Event::Type;

constexpr double kLoadTime = 600;
constexpr double kClipTime = 3000;

} // namespace

void StandInAds::init(const std::string&, const std::string& id) {
    appId = id;
    engine->timers.start(kLoadTime, [this] {
        if (hasClip) events.emit({.type = cachedAdAvailable});
    });
}

void StandInAds::showInterstitial() {
    if (outcome != Outcome::neverStarts) engine->timers.start(kLoadTime, [this] { startClip(); });
}

void StandInAds::startClip() {
    const bool isError = !hasClip || outcome == Outcome::failsToStart;
    events.emit({.type = adStart, .isError = isError});
    // Leaves before the indicator goes on, since no `endClip` would follow to turn it off.
    if (isError || outcome == Outcome::neverEnds) return;
    phone->controls.setActivityIndicator(true);
    engine->timers.start(kClipTime, [this] { endClip(); });
}

void StandInAds::endClip() {
    phone->controls.setActivityIndicator(false);
    events.emit({.type = adView, .isCompletedView = outcome == Outcome::watched});
    events.emit({.type = adEnd});
}

} // namespace vemdrel
