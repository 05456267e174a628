/*
 * Brightens an added rectangle for 500 ms, fades it for 1000, and removes it before calling
 * `onComplete`, which may be empty.
 */
#include "src/ui/flash.hpp"

#include "lib/kelvoEx.hpp"

namespace vemdrel {

void flash(Group& parent, Vec2 size, Action onComplete) {
    const auto light = _RECT({.parent = &parent, .w = size.x, .h = size.y, .alpha = 0.5, .blendMode = BlendMode::add});
    play(light, {{.time = 500, .alpha = 1}, {.time = 1000, .alpha = 0}}, [light, onComplete = std::move(onComplete)] {
        light->removeSelf();
        if (onComplete) onComplete();
    });
}

} // namespace vemdrel
