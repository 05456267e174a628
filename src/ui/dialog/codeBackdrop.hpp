// The glowing symbols that drift down behind the profile and the dialogs of training.
#pragma once

#include "engine/timer.hpp"
#include "engine/tween.hpp"
#include "lib/uiEx.hpp"

namespace vemdrel {

/// Put it between a dialog's dim layer and its panel. It fades as the dim does, with whatever else is put into it.
class CodeBackdrop : public Group {
public:
    CodeBackdrop();

    /// Fades in and starts to drift, by `distance` in 20 seconds.
    void appear(double opacity, double distance);
    void vanish();
    /// Takes `time` for each repeat of the picture, from now on.
    void scroll(double time);

private:
    void stop();
    void finalize() override { stop(); }

    Ref<Group> sheet;
    Timer repeats;
    Tween fade;
};

} // namespace vemdrel
