/*
 * Runs two particle emitters as one stream, coins and sparks, which share their origin and
 * direction and start and stop together.
 */
#include "src/ui/coinStream.hpp"

#include "engine/particles.hpp"
#include "lib/kelvoEx.hpp"

namespace vemdrel {

CoinStream::CoinStream(Group& parent, const Part& coin, const Part& flare)
    : coinType(coin.particleType),
      coins(engine->particles->createEmitter(coin.emitter, {.parent = &parent, .emissions = {{coinType, 10, 1000}}})),
      flares(engine->particles->createEmitter(flare.emitter,
                                              {.parent = &parent, .emissions = {{flare.particleType, 7, 1000, 100}}})) {
    // `jingleCoins` plays the sound by this name and does not load it itself.
    loadSound("coin", "sound/coin.mp3");
}

void CoinStream::aim(Vec2 origin, double direction) {
    coins->origin = flares->origin = origin;
    coins->direction = flares->direction = direction;
}

void CoinStream::start(double coinsPerSecond) {
    // Only the coins' rate varies; the sparks keep the constructor's.
    coins->setRate(coinType, coinsPerSecond);
    coins->start();
    flares->start();
}

void CoinStream::stop() {
    coins->stop();
    flares->stop();
}

void jingleCoins() {
    // The 8 counts the repeats after the first clink.
    loop(
        200, [] { playSound("coin"); }, 8);
}

} // namespace vemdrel
