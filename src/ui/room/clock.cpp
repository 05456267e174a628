/*
 * Draws a countdown number inside rings built of 20 segments. `reset` sets the round's length and
 * refills the two coloured rings. During the round `drain` turns elapsed seconds into a number of
 * segments and hides that many from the start of a ring. The number is set separately through
 * `setLabel`.
 */
#include "src/ui/room/clock.hpp"

#include "lib/kelvoEx.hpp"

namespace vemdrel {
namespace {

constexpr int kSegments = 20;

void hideFirst(const Group& ring, int count) {
    // With a count of 2 the test fails for the first two segments and holds from the third on. The
    // `&=` leaves hidden segments hidden, so a ring can only drain here, and a count of zero or
    // less changes nothing.
    for (const auto& segment : ring.children()) segment->isVisible &= count-- <= 0;
}

} // namespace

RoundClock::RoundClock() {
    isHitTestable = true;
    // The grey ring is not kept in a member. It never drains, and shows where coloured segments
    // have gone.
    addRing(Color::fractions(0.5, 0.5, 0.5), BlendMode::normal);
    imgRival = addRing(Color::fractions(1, 0.4, 0.2), BlendMode::add);
    imgUser = addRing(Color::fractions(0.2, 0.4, 1), BlendMode::add);
    label = _BITMAP_LABEL({.font = "flat", .fontSize = 44}, {.parent = this, .y = -1});
    label->shadow = {{0, 0, 0, 100}, {0, 2}};
    reset();
}

Ref<Group> RoundClock::addRing(Color tint, BlendMode blend) {
    auto ring = _GROUP({.parent = this});
    for (int k = 1; k <= kSegments; ++k)
        _IMG("img/ui/clock.png", {.parent = ring, .rotation = 360.0 / kSegments * k, .bg = tint, .blendMode = blend});
    return ring;
}

void RoundClock::reset(std::optional<int> seconds) {
    // A given length is remembered for later calls and is what `drain` divides by.
    timeTotal = seconds.value_or(timeTotal);
    setLabel(timeTotal, true);
    label->setScale(1);
    for (const auto& ring : {imgRival, imgUser})
        for (const auto& segment : ring->children()) segment->isVisible = true;
}

void RoundClock::setLabel(int seconds, bool quiet) {
    if (seconds < 0) return;
    label->setText(std::to_string(seconds));
    if (quiet) return;
    set(label, {.scale = 1.4, .rotation = 0});
    play(label, {{.time = 300, .easing = outQuad, .rotation = 360}, {.time = 300, .scale = 1}});
}

void RoundClock::drain(const Ref<Group>& ring, int elapsed, bool instant) const {
    const auto segmentsOf = [this](double seconds) {
        return static_cast<int>(math_round(seconds * kSegments / timeTotal));
    };
    // In a round of 10 seconds each second is worth 2 segments, so 3 elapsed seconds make 6.
    const int goal = segmentsOf(elapsed);
    if (instant) return hideFirst(*ring, goal);

    const int steps = segmentsOf(1);
    // The first segment of this second goes at once and the others follow evenly. With a goal of 6
    // and 2 steps, 5 are hidden now and the sixth after 500 ms.
    hideFirst(*ring, goal - steps + 1);
    for (int move = 2; move <= steps; ++move)
        delay(1000.0 / steps * (move - 1), [ring, count = goal - steps + move] { hideFirst(*ring, count); });
}

} // namespace vemdrel
