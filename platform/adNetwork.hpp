// The network that supplies video clips and plays them over the game.
#pragma once

#include "engine/service.hpp"
#include "engine/signal.hpp"

#include <string>

namespace vemdrel {

class AdNetwork {
public:
    struct Event {
        enum class Type { adStart, cachedAdAvailable, adView, adEnd };
        Type type = Type::adStart;
        /// Of `adStart`: there will be no clip, and no further event.
        bool isError = false;
        /// Of `adView`.
        bool isCompletedView = false;
        /// Of `adEnd`.
        bool wasCallToActionClicked = false;
    };

    /// Never raised inside a call.
    Signal<const Event&> events;

    virtual ~AdNetwork() = default;

    virtual void init(const std::string& provider, const std::string& appId) = 0;
    virtual bool isAdAvailable(const std::string& provider) const = 0;
    virtual void showInterstitial() = 0;
};

inline constinit Service<AdNetwork> adNetwork;

} // namespace vemdrel
