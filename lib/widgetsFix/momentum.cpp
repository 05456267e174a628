/*
 * Turns finger positions and frame times into a scroll position that the caller owns and passes
 * in. `press` starts a drag, `drag` moves the position with the finger, and `step` samples the
 * speed once a frame meanwhile. After `release` the same `step` glides with that speed, slows it
 * by friction and springs back from beyond an end.
 */
#include "lib/widgetsFix/momentum.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vemdrel {
namespace {

constexpr double kSlowestFlick = 0.2;
constexpr double kSlowestGlide = 0.01;
constexpr double kSlowestSpring = 0.03;
constexpr double kSnapDistance = 0.5;

int signOf(double value) { return (value > 0) - (value < 0); }

} // namespace

// A viewport of 400 with content of 1200 on a screen of 800 has 3 pages and size 0. That gives a
// top speed of 1.2, a snap-back time of 200, a friction of 0.916 and a largest step of 21.
Momentum::Tuning Momentum::Tuning::of(double viewportHeight, double contentHeight, double screenHeight) {
    const double pages = contentHeight / viewportHeight;
    // From -1 for a tiny viewport to 1 for one that fills the screen.
    const double size = (viewportHeight - screenHeight / 2) / (screenHeight / 2);
    return {.maxVelocity = std::clamp(0.4 * pages + size / 5, 0.45, 3.5),
            .timeSnapBack = std::min(100 * pages, 200.0),
            .friction = std::min(0.91 + pages / 500 + size / 13, 0.985),
            .maxMovementY = std::clamp(9 + 4 * pages + 6 * size, 10.0, 50.0)};
}

void Momentum::press(double y, double fingerY) {
    state = State::dragging;
    lastFingerY = fingerY;
    lastY = y;
    velocity = lastStep = lastTime = 0;
    direction = 0;
    wasMoving = false;
}

void Momentum::drag(double& y, double fingerY) {
    lastStep = fingerY - std::exchange(lastFingerY, fingerY);
    // Past an end the content follows at half the finger's pace, and the direction is left as it
    // was.
    if (y < upperLimit || y > 0) {
        y += lastStep * 0.5;
        return;
    }
    lastStep = std::clamp(lastStep, -tuning.maxMovementY, tuning.maxMovementY);
    y += lastStep;
    if (lastStep == 0) return;
    // A reversal drops the speed sampled the other way.
    if (direction == -signOf(lastStep)) velocity = 0;
    direction = signOf(lastStep);
}

void Momentum::release(double time) {
    state = State::released;
    // The first glide frame counts its time from the release.
    lastTime = time;
    if (std::abs(velocity) < kSlowestFlick) velocity = 0;
    // The last step of the finger decides the direction if the sampled speed disagrees.
    if (velocity * lastStep < 0) velocity = -velocity;
    wasMoving = velocity != 0;
}

void Momentum::halt() {
    state = State::idle;
    velocity = 0;
}

bool Momentum::step(double& y, double now) {
    const double elapsed = now - std::exchange(lastTime, now);
    if (state == State::dragging) sample(y, elapsed);
    return state == State::released && glide(y, elapsed);
}

bool Momentum::glide(double& y, double elapsed) {
    velocity = capped(velocity * tuning.friction);
    if (std::abs(velocity) < kSlowestGlide) velocity = 0;
    // True only in the frame where the speed falls to 0. A snap below comes after this, so the
    // next frame reports it.
    const bool hasStopped = std::exchange(wasMoving, velocity != 0) && velocity == 0;

    for (const double end : {0.0, upperLimit})
        if (std::abs(y - end) <= kSnapDistance) y = end, velocity = 0;
    // With `y` at 100 and a snap-back time of 200, the speed aimed at is -0.5. A quarter of the
    // gap is closed each frame, so from rest it begins at -0.125.
    if (y > 0) velocity += (std::min(-y / tuning.timeSnapBack, -kSlowestSpring) - velocity) / 4;
    if (y < upperLimit) velocity += (std::max((upperLimit - y) / tuning.timeSnapBack, kSlowestSpring) - velocity) / 4;
    y += velocity * elapsed;
    return hasStopped;
}

/// A frame without movement leaves the last speed, since moves do not come with every frame.
void Momentum::sample(double y, double elapsed) {
    const double moved = y - std::exchange(lastY, y);
    if (moved != 0 && elapsed > 0) velocity = capped(moved / elapsed);
}

double Momentum::capped(double speed) const { return std::clamp(speed, -tuning.maxVelocity, tuning.maxVelocity); }

} // namespace vemdrel
