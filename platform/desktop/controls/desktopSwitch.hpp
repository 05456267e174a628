// The on/off switch: flipped by a tap, or by sliding its knob.
#pragma once

#include "engine/shape.hpp"
#include "platform/controls.hpp"

namespace vemdrel {

class DesktopSwitch : public Switch {
public:
    DesktopSwitch();

    bool isOn() const override { return state; }
    void setOn(bool isOn) override;

private:
    void follow(const TouchEvent& event);
    void release(double slide);
    void settle();

    Ref<Shape> glow;
    Ref<Group> knob;
    bool state = false;
    bool isHeld = false;
};

} // namespace vemdrel
