// The lines that rush at the player when time is running out.
#pragma once

#include "engine/timer.hpp"
#include "lib/uiEx.hpp"

namespace vemdrel {

class Emitter;

class SpeedLines : public Group {
public:
    SpeedLines();

    void show();
    void hide();

private:
    Ref<Emitter> emitter;
    Timer starting;
};

} // namespace vemdrel
