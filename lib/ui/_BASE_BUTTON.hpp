// The press protocol of every button: a touch shows the pressed look, leaving cancels, a release acts.
#pragma once

#include "lib/uiEx.hpp"

namespace vemdrel {

struct PressOptions {
    /// Milliseconds from the release to the action, with input locked meanwhile; 0 is the next frame. With nothing, the
    /// action runs inside the touch event.
    std::optional<double> clickDelay = 0;
    /// Otherwise the pressed look stays after the release, until `reset`.
    bool isAutoCancel = true;
    /// The slightest move hands the touch to the list around the button.
    bool isScrollEnabled = false;
    /// How far the finger may stray outside.
    Vec2 cancelEdge;
    /// `onCancel` runs whenever a touch brings the normal look back, so also before `onRelease`.
    Action onPress, onCancel, onRelease;
};

/// A kind of button adds its looks.
class BaseButton : public Group {
public:
    explicit BaseButton(PressOptions options);

    PressOptions opt;

    /// A whole press and release without a finger, held for `ms`. Input is locked until the action has run.
    virtual void trigger(double ms = 0);
    /// Back to the normal look.
    virtual void reset();

protected:
    virtual void focus() {}
    virtual void unfocus() {}

    virtual void press();
    virtual void cancel();
    virtual void release();
    void setPressed(bool isPressed);
    bool isPressed() const { return isFocus; }

private:
    void onTouch(const TouchEvent& event);
    void handOver(const TouchEvent& event);

    bool isFocus = false;
};

inline bool hitTest(Vec2 point, const Bounds& bounds, Vec2 edge = {}) { return bounds.widened(edge).contains(point); }

} // namespace vemdrel
