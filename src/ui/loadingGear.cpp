/*
 * Fades a turning gear in and out. `handleWorking` doubles as the flag for showing, so a repeated
 * `show` or `hide` does nothing, whereas `reset` clears the gear without asking the flag.
 */
#include "src/ui/loadingGear.hpp"

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

LoadingGear::LoadingGear(const Options& options)
    : fadeTime(options.fadeTime), gear(_IMG("img/icon/gear.png", {.parent = this, .wh = 30, .alpha = 0})) {}

void LoadingGear::show() {
    if (handleWorking.isActive()) return;
    // The last showing's turn, or its fade, may still be running.
    engine->tweens.cancel(gear);
    handleWorking = spin(gear, 5000);
    play(gear, {.time = fadeTime, .alpha = 1});
}

void LoadingGear::hide() {
    if (!handleWorking.isActive()) return;
    handleWorking.cancel();
    play(gear, {.time = fadeTime, .alpha = 0});
}

void LoadingGear::reset() {
    handleWorking.cancel();
    engine->tweens.cancel(gear);
    gear->alpha = 0;
}

} // namespace vemdrel
