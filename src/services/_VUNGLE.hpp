// Rewarded video: a bank-full of gold for watching a clip, offered at most once in a cooldown period.
#pragma once

#include "engine/timer.hpp"
#include "platform/adNetwork.hpp"

namespace vemdrel {

/// The offer and the reward card are the UI's (src/ui/videoReward.hpp), which listens to the two signals.
class RewardedVideo {
public:
    struct Viewing {
        bool isCompletedView = false;
        bool wasCallToActionClicked = false;

        bool countsAsWatched() const { return isCompletedView || wasCallToActionClicked; }
    };
    using Callback = std::function<void(const Viewing&)>;

    /// Carries what accepting does.
    Signal<Action> offered;
    Signal<> clipEnded;

    /// Of the clip that is playing, or else of the last one.
    Viewing viewing;

    /// Switched off, it leaves the ad network alone and never has a clip.
    explicit RewardedVideo(bool isEnabled = true);

    bool isAdAvailable() const;
    /// Makes the offer. The cooldown starts here, whatever the player answers.
    void showDialog(Callback onEnd = {});
    /// Plays a clip with input locked. `onEnd` runs once the reward card is open.
    void show(Callback onEnd = {});
    /// Unix seconds; now unless given.
    void setLastPlayTime(std::optional<double> time = {});

    /// For a clip that failed to start.
    void onAdStart() { releaseInput(); }
    void onAdEnd();

private:
    void onEvent(const AdNetwork::Event& event);
    void waitForNetwork();
    void releaseInput();

    const bool isEnabled;
    double lastPlayTime = 0;
    Callback callback;
    bool holdsLock = false;
    Timer patience;
    Subscription events;
};

inline constinit Service<RewardedVideo> _VUNGLE;

} // namespace vemdrel
