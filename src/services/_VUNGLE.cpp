/*
 * Runs rewarded clips and keeps a cooldown, a screen lock and the music in step with the ad
 * network's events. Accepting an offer runs show, which locks the screen and requests a clip;
 * onEvent then sends a failed start to onAdStart and a finished clip to onAdEnd. Both of these and
 * the patience timer can end the lock, so holdsLock records whether it is still held here.
 */
#include "src/services/_VUNGLE.hpp"

#include "lib/json.hpp"
#include "lib/kelvoEx.hpp"
#include "lib/kelvoEx/storage.hpp"
#include "platform/clock.hpp"
#include "src/_APP/_APP.hpp"

namespace vemdrel {
namespace {

constexpr const char* kProvider = "vungle";
constexpr const char* kFile = "ads.es";
/// Milliseconds of silence from the network after which the player gets the game back.
constexpr double kPatience = 60'000;

} // namespace

RewardedVideo::RewardedVideo(bool isEnabled) : isEnabled(isEnabled) {
    if (!isEnabled) return;
    echo("[ads] init...");
    events = adNetwork->events.subscribe([this](const AdNetwork::Event& event) { onEvent(event); });
    adNetwork->init(kProvider, forThisOs(_APP->ads.vungle));
    lastPlayTime = fieldOr(loadData(kFile, {.form = FileForm::ciphered}), kProvider, 0.0);
}

bool RewardedVideo::isAdAvailable() const {
    echo("[ads] isAdAvailable");
    // With a last play at 1000 and a cooldown of 300, the answer is no until the clock reads 1300.
    if (!isEnabled || phone->clock.now() - lastPlayTime < _APP->expire.vungle) return false;
    return _IS_SIMULATOR() || adNetwork->isAdAvailable(kProvider);
}

void RewardedVideo::showDialog(Callback onEnd) {
    if (!isEnabled) return;
    echo("[ads] showDialog");
    setLastPlayTime();
    // Nothing plays yet. The signal carries an action, and show runs only if a listener calls it.
    offered.emit([this, onEnd = std::move(onEnd)] { show(onEnd); });
}

void RewardedVideo::show(Callback onEnd) {
    echo("[ads] show");
    // A second show before the first has ended takes no second lock, which matches the single
    // unlock in releaseInput.
    if (!std::exchange(holdsLock, true)) lockScreen();
    viewing = {};
    callback = std::move(onEnd);
    if (_IS_SIMULATOR()) {
        storyboard->showOverlay("ui.dialog.fakeAds");
    } else {
        waitForNetwork();
        adNetwork->showInterstitial();
    }
}

void RewardedVideo::setLastPlayTime(std::optional<double> time) {
    lastPlayTime = time.value_or(phone->clock.now());
    saveData(kFile, {{kProvider, lastPlayTime}}, {.form = FileForm::ciphered});
}

void RewardedVideo::onAdEnd() {
    setLastPlayTime();
    clipEnded.emit();
    releaseInput();
    // The copy keeps the running function alive if it calls show, which replaces the member.
    if (const Callback onEnd = callback) onEnd(viewing);
}

void RewardedVideo::onEvent(const AdNetwork::Event& event) {
    using enum AdNetwork::Event::Type;
    switch (event.type) {
    case adStart:
        echo("[ads] adStart");
        if (event.isError) return onAdStart();
        stopAllMusic(true);
        // Restarts the wait, so a clip requested at 0 s that starts at 20 s has until 80 s.
        return waitForNetwork();
    case cachedAdAvailable: return echo("[ads] cachedAdAvailable");
    case adView:
        echo("[ads] adView");
        viewing.isCompletedView = event.isCompletedView;
        return;
    case adEnd:
        echo("[ads] adEnd");
        // The view report does not always come, so every clip that ends is paid for.
        viewing = {.isCompletedView = true, .wasCallToActionClicked = event.wasCallToActionClicked};
        startAllMusic(true);
        return onAdEnd();
    }
}

void RewardedVideo::waitForNetwork() {
    patience.cancel();
    patience = engine->timers.start(kPatience, [this] {
        startAllMusic(true);
        releaseInput();
    });
}

// A clip may still end after the wait was given up, and must not then release someone else's lock.
void RewardedVideo::releaseInput() {
    patience.cancel();
    if (std::exchange(holdsLock, false)) unlockScreen();
}

} // namespace vemdrel
