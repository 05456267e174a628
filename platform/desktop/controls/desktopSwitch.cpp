/*
 * Draws the switch from rounded shapes and turns touches into flips. From the start of a touch to
 * its end the knob follows the finger; then release picks the new state and settle slides the knob
 * home. Only release reports a flip, and only when the state has changed.
 */
#include "platform/desktop/controls/desktopSwitch.hpp"

#include "engine/engine.hpp"

namespace vemdrel {

namespace {

/// From the middle to where the knob rests.
constexpr double kTravel = 11;
/// A touch that moves further than this is a slide.
constexpr double kSlop = 6;

Ref<Shape> pill(double width, double height, Color color) {
    auto shape = std::make_shared<Shape>(width, height, height / 2);
    shape->fillColor = color;
    return shape;
}

} // namespace

DesktopSwitch::DesktopSwitch() {
    add(pill(50, 28, "#8A909C"));
    glow = add(pill(50, 28, "#4CC76A"));
    knob = add(std::make_shared<Group>());
    knob->add(pill(24, 24, {0, 0, 0, 50}))->y = 1;
    knob->add(pill(24, 24, "#fff"));
    DesktopSwitch::setOn(false);

    touch.connect(guard([this](const TouchEvent& event) {
        follow(event);
        return true;
    }));
    tap.connect([](const TouchEvent&) { return true; });
}

void DesktopSwitch::setOn(bool isOn) {
    state = isOn;
    // A tween still running from settle would otherwise carry the knob and the glow away from the
    // values set here.
    engine->tweens.cancel(knob);
    engine->tweens.cancel(glow);
    knob->x = state ? kTravel : -kTravel;
    glow->alpha = state ? 1 : 0;
}

void DesktopSwitch::follow(const TouchEvent& event) {
    using enum TouchEvent::Phase;
    if (event.phase == began) isHeld = true, engine->screen.setFocus(this);
    if (!isHeld) return;

    const double slide = event.x - event.xStart;
    if (event.phase == moved) {
        knob->x = std::clamp((state ? kTravel : -kTravel) + slide, -kTravel, kTravel);
        glow->alpha = (knob->x / kTravel + 1) / 2;
    } else if (event.phase != began) {
        isHeld = false;
        engine->screen.setFocus();
        // A cancelled touch leaves the state alone, so the knob returns to where it was.
        event.phase == ended ? release(slide) : settle();
    }
}

void DesktopSwitch::release(double slide) {
    // A slide counts by its direction, a shorter touch flips: with the switch on, a slide of 8
    // leaves it on and a slide of 4 turns it off.
    const bool wasOn = std::exchange(state, std::abs(slide) > kSlop ? slide > 0 : !state);
    settle();
    if (state != wasOn) released.emit(state);
}

void DesktopSwitch::settle() {
    engine->tweens.start(knob, {.time = 120, .easing = outQuad, .x = state ? kTravel : -kTravel});
    engine->tweens.start(glow, {.time = 120, .alpha = state ? 1 : 0});
}

} // namespace vemdrel
