/*
 * Runs the intro as a single script with waits between its steps: the badge falls, coins stream in
 * under two force fields, the prize counts up, and streams and fields are switched off. `reset`
 * hides the whole group and `play` shows it again, so badge and prize stay in view after `play`
 * returns. The size of the prize sets both the digits' size and the flow of coins.
 */
#include "src/ui/lookup/lookupAnimation.hpp"

#include "engine/particles.hpp"
#include "lib/kelvoEx.hpp"

namespace vemdrel {
namespace {

struct PrizeLook {
    double atLeast, fontSize, coinsPerSecond;
};

// Must stay sorted from the largest bound down, since `lookOf` takes the first row that fits. A
// prize of 25000 misses 1e5 and meets 1e4, which gives font size 30 and 10 coins a second. Longer
// numbers get smaller digits.
constexpr PrizeLook kPrizeLooks[] = {
    {1e9, 20, 20}, {1e8, 20, 18}, {1e7, 26, 16}, {1e6, 26, 14},
    {1e5, 26, 12}, {1e4, 30, 10}, {1e3, 34, 9},  {100, 34, 8},
};

PrizeLook lookOf(double prize) {
    for (const PrizeLook& look : kPrizeLooks)
        if (prize >= look.atLeast) return look;
    return {0, 36, 7};
}

} // namespace

LookupAnimation::LookupAnimation()
    : user(*this, {"emitterCoinAnimationUser", "particleTypeCoinAnimationUser"},
           {"emitterCoinAnimationUserFlare", "particleTypeCoinAnimationUserFlare"}),
      rival(*this, {"emitterCoinAnimationRival", "particleTypeCoinAnimationRival"},
            {"emitterCoinAnimationRivalFlare", "particleTypeCoinAnimationRivalFlare"}) {
    user.aim({-20, -110}, -110);
    rival.aim({20, 90}, 80);
    // A `side` of -1 puts the field to the left and above the centre, and 1 mirrors it to the
    // right and below.
    const auto field = [this](const std::string& name, double side, double direction) {
        return engine->particles->createField(name, {.parent = this,
                                                     .x = side * (_CX / 2 + 30),
                                                     .y = side * _CY / 4,
                                                     .direction = direction,
                                                     .strength = 40,
                                                     .radius = 50});
    };
    fieldUser = field("fxCoinAnimationUser", -1, 80);
    fieldRival = field("fxCoinAnimationRival", 1, -100);

    vs = _IMG("img/ui/vs.png", {.parent = this, .wh = 100, .alpha = 0});
    label = _BITMAP_LABEL({.fontSize = 36, .color = "#fb0"}, {.parent = this, .alpha = 0});
    // The prize stands on the badge's own white letters, which would swallow a 1 without it.
    label->shadow = {{0, 0, 0, 200}, {0, 2}};
}

void LookupAnimation::reset() { set(this, {.alpha = 1, .isVisible = false}); }

// The waits add up to 400 + 200 + 1000 + 900 + 500 = 3000 ms, the 900 being spent in `countUp`.
void LookupAnimation::play(double prize) {
    const PrizeLook look = lookOf(prize);
    set(label, {.scale = 1, .alpha = 0});
    label->setFontSize(look.fontSize);
    label->setText("0");
    isVisible = true;

    slamBadge();
    _WAIT(400);
    fieldUser->isEnabled = fieldRival->isEnabled = true;
    // Needs the namespace, because the member `play` hides the free function of that name inside
    // this class.
    vemdrel::play(label, {.time = 500, .alpha = 1});
    user.start(look.coinsPerSecond);
    rival.start(look.coinsPerSecond);
    _WAIT(200);
    jingleCoins();
    _WAIT(1000);
    countUp(prize);
    _WAIT(500);
    stop();
}

void LookupAnimation::slamBadge() {
    set(vs, {.scale = 5, .alpha = 0});
    // The steps take 800 ms together, but `play` waits only 400 before it goes on, so the coins
    // start while the badge is still falling.
    vemdrel::play(vs, {{.time = 500, .easing = inQuad, .scale = 0.9, .alpha = 1},
                       {.time = 100, .easing = inQuad, .scale = 0.98},
                       {.time = 50, .easing = inQuad, .scale = 1.02},
                       {.time = 50, .easing = inQuad, .scale = 1},
                       {.time = 50, .easing = inQuad, .scale = 1.02},
                       {.time = 50, .easing = inQuad, .scale = 1}});
}

void LookupAnimation::countUp(double prize) {
    constexpr int kPasses = 10;
    double shown = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        if (shown < prize) {
            // A step that was rounded up could overshoot: 15 climbs by 2 to 14, and `min` makes
            // the next value 15.
            shown = std::min(shown + math_round(prize / kPasses), prize);
            label->setText(wholeText(shown));
            label->setScale(1.3);
            vemdrel::play(label, {.time = 60, .scale = 1});
        }
        // Outside the condition, so that the count lasts 900 ms even when the prize is reached
        // early.
        _WAIT(90);
    }
}

void LookupAnimation::stop() {
    user.stop();
    rival.stop();
    fieldUser->isEnabled = fieldRival->isEnabled = false;
}

} // namespace vemdrel
