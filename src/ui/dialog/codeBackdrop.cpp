/*
 * Draws a looping drift of one repeating picture and fades it in and out. The group's own alpha
 * carries the fade while the inner sheet carries the movement, so the two tweens never touch the
 * same object.
 */
#include "src/ui/dialog/codeBackdrop.hpp"

#include "lib/kelvoEx.hpp"

namespace vemdrel {
namespace {

/// The picture repeats after this height, so a scroll of just that much loops without a jump.
constexpr double kPeriod = 407;

} // namespace

CodeBackdrop::CodeBackdrop() : sheet(_GROUP({.parent = this, .alpha = 0.5})) {
    alpha = 0;
    for (const double top : {-kPeriod, kPeriod})
        _IMG("img/ui/code.png", {.parent = sheet, .y = top, .blendMode = BlendMode::add});
}

void CodeBackdrop::appear(double opacity, double distance) {
    fade.cancel();
    alpha = 0.2;
    fade = play(this, {.time = 500, .easing = outQuad, .alpha = opacity});
    // Turns a distance per 20 seconds into the time for one period. A distance of 814 is two
    // periods, so each takes 10000 ms. The distance must not be zero.
    scroll(20000 * kPeriod / distance);
}

void CodeBackdrop::vanish() {
    fade.cancel();
    // The drift goes on until the fade is over. appear cancels a running fade first, so that this
    // callback does not stop the new drift.
    fade = play(this, {.time = 500, .alpha = 0, .onComplete = guard([this] { stop(); })});
}

void CodeBackdrop::scroll(double time) {
    stop();
    repeats = loop(time, guard([this, time] {
                       engine->tweens.cancel(sheet);
                       // Each round runs from -203.5 to 203.5, and the jump back is exactly one
                       // period, so it does not show.
                       sheet->y = -kPeriod / 2;
                       play(sheet, {.time = time, .y = kPeriod / 2});
                   }));
}

void CodeBackdrop::stop() {
    repeats.cancel();
    engine->tweens.cancel(sheet);
}

} // namespace vemdrel
