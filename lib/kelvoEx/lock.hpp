// The counted input lock. While it is held, no touch or key reaches the game.
#pragma once

#include "engine/handle.hpp"
#include "engine/service.hpp"

namespace vemdrel {

class Shape;

/// Made after the scene manager's layers, so that it lies above them.
class InputLock {
public:
    InputLock();

    int count() const { return holders; }
    void setCount(int count);

private:
    int holders = 0;
    Ref<Shape> locker;
};

inline constinit Service<InputLock> inputLock;

/// Forcing makes the count 1, or 0, whatever it was. It never goes below 0.
void lockScreen(bool force = false);
void unlockScreen(bool force = false);
bool isScreenLocked();

} // namespace vemdrel
