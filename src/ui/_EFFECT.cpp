/*
 * Registers by name the particle types and the two shader filters used across the interface.
 * `defineEffects` is the way in: it sets up the filters and debug output, then calls one function
 * per family of effects. Within a family, small lambdas build the shared motion, and `asCoin` and
 * `asFlare` dress it with an image, a size and a scale. Layout values such as `_W`, `_H` and `_CX`
 * are read while the types are being defined, so they must hold their final values by then.
 */
#include "src/ui/_EFFECT.hpp"

#include "engine/particles.hpp"
#include "lib/kelvoEx.hpp"
#include "src/ui/shader/shaders.hpp"

namespace vemdrel {
namespace {

using enum ParticleType::Emission;

// Covers a full turn, so no direction is favoured.
constexpr Varying kAnyAngle{0, 360};

// The name is the key under which the type is registered, so renaming one means changing the code
// that emits it too.
void define(const std::string& name, ParticleType type) { engine->particles->defineType(name, std::move(type)); }

// Takes the type by value and overwrites only the look, leaving speed, spread, gravity and fading
// as they were. One motion can therefore be dressed as a coin and as a flare without the two
// affecting each other.
ParticleType asCoin(ParticleType type) {
    type.images = {"img/ui/coin_r.png"};
    type.size = {62, 61};
    type.frames = 6;
    type.frameLoopTime = 400;
    type.scale = {0.5};
    return type;
}

// Keeps the motion as `asCoin` does, but sets a square size, a tint and additive blending, so
// overlapping flares brighten each other. Any scale, blend mode or tint set earlier is lost.
ParticleType asFlare(ParticleType type, double size, Varying scale, Color tint) {
    type.images = {"img/particle/flare.png"};
    type.size = {size, size};
    type.scale = scale;
    type.blendMode = BlendMode::add;
    type.tint = tint;
    return type;
}

void defineLights() {
    define("ptSpeedLine", {.images = {"img/ui/fx_001.png"},
                           .size = {_W, _H},
                           .alpha = {0.2, 0.1},
                           .fadeIn = 0.2,
                           .scale = {1.5, 0.1},
                           .scaleChange = 0.8,
                           .scaleMax = 2,
                           .rotation = {0, 1}});
    // Starting at alpha 0 with a fade-in makes each flare emerge gradually instead of popping up
    // at full strength. `ptSpotLight` and `ptReportWin` begin the same way.
    define("ptGWGoldFlare", {.images = {"img/particle/particle4u.png"},
                             .size = {64, 64},
                             .alpha = {0},
                             .fadeIn = 1,
                             .fadeOut = 1,
                             .fadeOutAfter = 800,
                             .scale = {0.5, 1},
                             .rotation = kAnyAngle,
                             .spin = 180,
                             .emission = ring,
                             .emissionReach = 10,
                             .blendMode = BlendMode::add,
                             .tint = "#ff0",
                             .staysOffScreen = true,
                             .life = 1500});
    // The pivot lies at the middle of the beam's left end instead of its centre, so the spin
    // swings the beam around that end, like a lamp's ray.
    define("ptSpotLight", {.images = {"img/particle/beam.png"},
                           .size = {64, 8},
                           .pivot = {0, 0.5},
                           .alpha = {0},
                           .fadeIn = 0.4,
                           .fadeOut = 1,
                           .fadeOutAfter = 1000,
                           .scale = {2, 1.5},
                           .rotation = kAnyAngle,
                           .spin = 10,
                           .blendMode = BlendMode::add,
                           .staysOffScreen = true,
                           .life = 2500});
}

void defineBoost() {
    // Shared by both boost layers, which differ in image, size, speed, scale variation and
    // blending. The emission line grows with `_CX`, so it follows the screen's width.
    const auto streak = [](const char* image, Vec2 size, double speed, double extraScale, BlendMode blendMode) {
        return ParticleType{.images = {image},
                            .size = size,
                            .speed = {speed, 100},
                            .speedChange = 1.5,
                            .scale = {1, extraScale},
                            .emission = line,
                            .emissionReach = 1.5 * _CX,
                            .blendMode = blendMode,
                            .staysOffScreen = true};
    };
    define("ptBoost", streak("img/particle/electric_spark.png", {8, 256}, 600, 0.3, BlendMode::add));
    // Runs at 200 against the 600 of `ptBoost` and is drawn larger, so it reads as a slower layer
    // behind the sparks.
    define("ptBoostBg", streak("img/particle/rain.png", {64, 512}, 200, 0.2, BlendMode::screen));
}

void defineVictory() {
    // Starts at four times its size, 128 * 4 = 512 across, and shrinks from there because
    // `scaleChange` is negative.
    define("ptReportWin", {.images = {"img/particle/flare_2.png"},
                           .size = {128, 128},
                           .alpha = {0},
                           .fadeIn = 2,
                           .fadeOut = 2,
                           .fadeOutAfter = 500,
                           .scale = {4},
                           .scaleChange = -1,
                           .rotation = kAnyAngle,
                           .hasOwnRotation = true,
                           .spin = 30,
                           .emission = ring,
                           .emissionReach = 5,
                           .blendMode = BlendMode::add,
                           .staysOffScreen = true});
    // Each piece picks one of the five images. They leave along a line with a spread of 45, and
    // the slight gravity bends their paths over a long life of 5000.
    define("ptReportConfetti",
           {.images = {"img/particle/confetti/1.jpg", "img/particle/confetti/2.jpg", "img/particle/confetti/3.jpg",
                       "img/particle/confetti/4.jpg", "img/particle/confetti/5.jpg"},
            .size = {10, 6},
            .speed = {100, 200},
            .spread = 45,
            .gravity = 0.01,
            .scale = {0.5, 0.5},
            .scaleChange = 0.2,
            .hasOwnRotation = true,
            .spin = 180,
            .emission = line,
            .emissionReach = 200,
            .blendMode = BlendMode::add,
            .staysOffScreen = true,
            .life = 5000});
}

void defineBankBurst() {
    // Throws particles in all directions and slows them through the negative `speedChange`. With a
    // life of 1500, coins that start fading at 500 have 1000 left to do so, and flares that start
    // at 800 have 700.
    const auto burst = [](double extraSpeed, double fadeOutAfter) {
        return ParticleType{.speed = {200, extraSpeed},
                            .speedChange = -2,
                            .spread = 360,
                            .fadeOut = 1,
                            .fadeOutAfter = fadeOutAfter,
                            .rotation = kAnyAngle,
                            .spin = 360,
                            .staysOffScreen = true,
                            .life = 1500};
    };
    define("ptBank", asCoin(burst(0, 500)));
    // The extra 100 gives the flares differing speeds, while the coins, with an extra of 0, all
    // leave at 200.
    define("ptBankFlare", asFlare(burst(100, 800), 64, {0.5, 0.4}, "#fff"));
}

/// Coins tossed in an arc, and the sparks that shrink away beside them.
void defineCoinStreams() {
    // Only pivot, spread and gravity differ between the throws. Fading starts at 1000 of a life of
    // 1200, so a coin disappears during the last 200.
    const auto toss = [](Vec2 pivot, double spread, double gravity) {
        return ParticleType{.pivot = pivot,
                            .speed = {150, 2},
                            .spread = spread,
                            .gravity = gravity,
                            .alpha = {0.2},
                            .fadeIn = 3,
                            .fadeOut = 2.5,
                            .fadeOutAfter = 1000,
                            .rotation = {0, -90},
                            .spin = -200,
                            .life = 1200};
    };
    // Takes the same toss as the coins, so the sparks follow the coins' kind of path, and changes
    // only how they look and shrink.
    const auto sparks = [](ParticleType type, double size, Varying scale) {
        type.scaleChange = -0.2;
        return asFlare(std::move(type), size, scale, Color::fractions(1, 1, 0.7));
    };
    const ParticleType user = toss({0.5, 0}, 10, 0.1);
    // The opposite gravity bends the rival's coins the other way from the player's, so the two
    // streams mirror each other.
    const ParticleType rival = toss({0.5, 0}, 10, -0.1);
    const ParticleType reward = toss({0.5, 0.5}, 20, 0.1);
    define("particleTypeCoinAnimationUser", asCoin(user));
    define("particleTypeCoinAnimationUserFlare", sparks(user, 64, {0.5, 0.4}));
    define("particleTypeCoinAnimationRival", asCoin(rival));
    // The image size is halved but the scale is 1, so these sparks start at 32, the same as the
    // smallest of the player's at 64 * 0.5. They have no size variation.
    define("particleTypeCoinAnimationRivalFlare", sparks(rival, 32, {1}));
    define("ptRewardAnimationCoin", asCoin(reward));
    define("ptRewardAnimationFlare", sparks(reward, 64, {0.5, 0.4}));
}

} // namespace

void defineEffects() {
    engine->filters->define(waterFilter());
    engine->filters->define(monitorFilter());
    // Set before any type is defined, so that whatever the particle system reports during the
    // definitions is printed too.
    if (isDebug()) engine->particles->debugOutput = [](const std::string& line) { printLine("[particles] {}", line); };
    defineLights();
    defineBoost();
    defineVictory();
    defineBankBurst();
    defineCoinStreams();
}

} // namespace vemdrel
