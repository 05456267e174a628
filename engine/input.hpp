// What the player and the system send to the game.
#pragma once

#include <string>

namespace vemdrel {

/// In content units from the screen's top-left corner; times are the engine's milliseconds.
struct TouchEvent {
    enum class Phase { began, moved, ended, cancelled };
    Phase phase = Phase::began;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    double time = 0;
};

struct KeyEvent {
    enum class Phase { down, up };
    /// "back", or the key's name in lower case ("b", "return", "backspace").
    std::string keyName;
    Phase phase = Phase::down;
};

/// An app is always suspended before it exits.
enum class SystemEvent { applicationSuspend, applicationResume, applicationExit };

} // namespace vemdrel
