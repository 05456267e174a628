/*
 * Shows a faint picture and, shortly after, a stream of particles over it, until `hide` clears
 * both.
 */
#include "src/ui/room/speedLine.hpp"

#include "engine/particles.hpp"
#include "lib/kelvoEx.hpp"

namespace vemdrel {

SpeedLines::SpeedLines() {
    isVisible = false;
    _IMG("img/ui/fx_001.png", {.parent = this, .w = _W, .h = _H, .alpha = 0.2});
    emitter = engine->particles->createEmitter(
        "emitterSpeedLine",
        {.parent = this, .y = 30, .emissions = {{.type = "ptSpeedLine", .rate = 4, .duration = 1000}}});
}

void SpeedLines::show() {
    // A repeated call while showing does not schedule a second start.
    if (std::exchange(isVisible, true)) return;
    starting = delay(100, guard([this] { emitter->start(); }));
}

void SpeedLines::hide() {
    isVisible = false;
    // Hiding within the first 100 ms must also stop the start that is still waiting.
    starting.cancel();
    emitter->stop();
    emitter->clear();
}

} // namespace vemdrel
