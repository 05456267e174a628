/*
 * An invisible shape over the stage takes touches while the holder count is above zero, so nested
 * locks need as many unlocks.
 */
#include "lib/kelvoEx/lock.hpp"

#include "engine/engine.hpp"
#include "lib/kelvoEx/layout.hpp"
#include "lib/kelvoEx/set.hpp"

namespace vemdrel {

InputLock::InputLock() : locker(std::make_shared<Shape>(_W, _H)) {
    set(locker, {.parent = engine->screen.stage, .x = _CX, .y = _CY, .isVisible = false, .noTouch = true});
    // `set` with `noTouch` makes the shape hit-testable, so this is needed to start unlocked.
    setCount(0);
}

void InputLock::setCount(int count) {
    holders = std::max(count, 0);
    locker->isHitTestable = holders > 0;
}

void lockScreen(bool force) { inputLock->setCount(force ? 1 : inputLock->count() + 1); }

void unlockScreen(bool force) { inputLock->setCount(force ? 0 : inputLock->count() - 1); }

bool isScreenLocked() { return inputLock->count() > 0; }

} // namespace vemdrel
