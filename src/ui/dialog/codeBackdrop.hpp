// The lines of glowing code that scroll behind the dialogs of training.
#pragma once

#include "engine/timer.hpp"
#include "lib/uiEx.hpp"

namespace vemdrel {

class CodeBackdrop : public Group {
public:
    enum class Direction { up = -1, down = 1 };

    CodeBackdrop();

    /// Goes on until stopped, taking `time` for each repeat of the picture.
    void scroll(double time, Direction direction);
    void stop();

private:
    void finalize() override { stop(); }

    Timer repeats;
};

} // namespace vemdrel
