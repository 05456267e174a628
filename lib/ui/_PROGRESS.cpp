/*
 * Draws a frame around a bar whose left edge stays fixed while setValue changes its width, at once
 * or in a tween.
 */
#include "lib/ui/_PROGRESS.hpp"

#include "engine/engine.hpp"
#include "lib/kelvoEx/timing.hpp"

namespace vemdrel {

Progress::Progress(const Options& options) : widthMax(options.width), speed(options.speed) {
    _RECT({.parent = this,
           .w = options.width + 2 * options.padding,
           .h = options.height + 2 * options.padding,
           .bg = options.bg.over(kGround),
           .border = options.border,
           .borderColor = options.borderColor});
    bar = _RECT(
        {.parent = this, .x = -widthMax / 2, .w = 0, .h = options.height, .anchor = {0, 0.5}, .bg = options.color});
}

void Progress::setValue(double value, double max, bool instant) {
    // Rounded down to whole units: 33 of 100 on a width of 50 gives 16. A max of zero or less
    // empties the bar.
    const double width = max > 0 ? std::floor(value * widthMax / max) : 0;
    engine->tweens.cancel(bar);
    if (instant)
        bar->setWidth(width);
    else
        play(bar, {.time = speed, .width = width});
}

} // namespace vemdrel
