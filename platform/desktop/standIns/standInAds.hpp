// An ad network whose every clip is three seconds of the activity indicator.
#pragma once

#include "platform/adNetwork.hpp"

namespace vemdrel {

class StandInAds : public AdNetwork {
public:
    enum class Outcome { watched, closedEarly, failsToStart, neverStarts, neverEnds };

    /// Of the clips from now on.
    Outcome outcome = Outcome::watched;
    bool hasClip = true;
    /// Empty until `init`.
    std::string appId;

    void init(const std::string& provider, const std::string& id) override;
    bool isAdAvailable(const std::string&) const override { return hasClip && !appId.empty(); }
    void showInterstitial() override;

private:
    void startClip();
    void endClip();
};

} // namespace vemdrel
