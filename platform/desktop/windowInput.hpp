// Turns the window's mouse and keyboard into a phone's finger, back key and on-screen keyboard.
#pragma once

#include "engine/glWindow.hpp"
#include "platform/desktop/desktopControls.hpp"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace vemdrel {

class WindowInput {
public:
    WindowInput(GlWindow& window, DesktopControls& controls);

    void handle(const SDL_Event& event);
    /// The input method runs only while a text field has the focus, with its candidates beside that field.
    void followKeyboardFocus();

private:
    /// From the window's points, which on a dense display are larger than its pixels.
    Transform windowToContent() const;
    Vec2 contentPoint(int x, int y) const;
    void handleKey(const SDL_KeyboardEvent& event);
    void paste();

    GlWindow& window;
    DesktopControls& controls;
    Vec2 pointer;
};

} // namespace vemdrel
