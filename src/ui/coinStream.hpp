// A second's worth of flying coins with sparks among them, as gold changes hands before and after a match.
#pragma once

#include "engine/displayObject.hpp"

#include <string>

namespace vemdrel {

class Emitter;

/// Its emitters go with the group they are put in.
class CoinStream {
public:
    struct Part {
        std::string emitter, particleType;
    };

    CoinStream(Group& parent, const Part& coin, const Part& flare);

    /// The direction is in degrees clockwise from straight up.
    void aim(Vec2 origin, double direction);
    void start(double coinsPerSecond);
    void stop();

private:
    std::string coinType;
    Ref<Emitter> coins, flares;
};

/// Nine clinks, which last as long as a stream's coins fly.
void jingleCoins();

} // namespace vemdrel
