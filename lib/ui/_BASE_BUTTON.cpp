/*
 * Turns the touches on a group into a press that ends in a release or a cancel. Touches pass
 * through onTouch, which ignores what does not fit the isFocus flag, and setPressed changes that
 * flag together with the screen's focus. Subclasses supply looks through focus and unfocus, or
 * replace press, cancel and release, which trigger runs without a finger.
 */
#include "lib/ui/_BASE_BUTTON.hpp"

#include "engine/engine.hpp"
#include "lib/kelvoEx/lock.hpp"
#include "lib/kelvoEx/timing.hpp"
#include "lib/widgetsFix/scrollView.hpp"

namespace vemdrel {
namespace {

constexpr double kDragStart = 2;

} // namespace

BaseButton::BaseButton(PressOptions options) : opt(std::move(options)) {
    touch.connect(guard([this](const TouchEvent& event) {
        onTouch(event);
        return true;
    }));
}

void BaseButton::trigger(double ms) {
    lockScreen();
    if (!isFocus) press();
    engine->screen.setFocus();
    // The unlock stands outside the isFocus test, so it also comes when a cancel or a reset has
    // ended the press meanwhile.
    delay(ms, hold([this] {
              engine->protect([this] {
                  if (isFocus) release();
              });
              unlockScreen();
          }));
}

void BaseButton::reset() {
    isFocus = false;
    unfocus();
}

void BaseButton::onTouch(const TouchEvent& event) {
    using enum TouchEvent::Phase;
    if (event.phase == began && !isFocus) return press();
    if (event.phase == began || !isFocus) return;
    if (event.phase == ended) return release();
    if (event.phase == cancelled) return cancel();

    if (!opt.isScrollEnabled) {
        if (!hitTest({event.x, event.y}, contentBounds(), opt.cancelEdge)) cancel();
    } else if (std::max(std::abs(event.x - event.xStart), std::abs(event.y - event.yStart)) >= kDragStart) {
        // Cancelling comes first, since setPressed clears the screen's focus and would otherwise
        // take it away from the list again.
        cancel();
        handOver(event);
    }
}

void BaseButton::handOver(const TouchEvent& event) {
    for (Group* ancestor = parent(); ancestor; ancestor = ancestor->parent())
        if (auto* list = dynamic_cast<ScrollView*>(ancestor)) return list->takeFocus(event);
    engine->screen.setFocus(parent());
}

void BaseButton::setPressed(bool isPressed) {
    isFocus = isPressed;
    engine->screen.setFocus(isPressed ? this : nullptr);
}

void BaseButton::press() {
    setPressed(true);
    focus();
    if (opt.onPress) opt.onPress();
}

void BaseButton::cancel() {
    setPressed(false);
    unfocus();
    if (opt.onCancel) opt.onCancel();
}

void BaseButton::release() {
    opt.isAutoCancel ? cancel() : setPressed(false);
    if (!isVisible) return cancel();
    // The delayed call captures this copy and not the button, so it needs nothing of the button
    // when it runs.
    const Action action = opt.onRelease;
    if (!action) return;
    if (!opt.clickDelay) return action();

    lockScreen();
    delay(*opt.clickDelay, [action] {
        engine->protect(action);
        unlockScreen();
    });
}

} // namespace vemdrel
