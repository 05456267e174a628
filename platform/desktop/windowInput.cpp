/*
 * Translates SDL events into touches on the engine's screen, key events, and scrolling or typing
 * in the controls. Mouse positions pass through `windowToContent`, and the place of a text field
 * goes back through its inverse. `followKeyboardFocus` has to be called repeatedly, since it
 * compares the focused field with SDL's text input and acts only on a difference.
 */
#include "platform/desktop/windowInput.hpp"

#include "engine/engine.hpp"

#include <SDL.h>

namespace vemdrel {

namespace {

/// Content units for one notch of the wheel.
constexpr double kWheelStep = 40;

std::string keyName(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "back";
    // SDL has a separate name for the keypad's key, which would otherwise not count as "return".
    if (key == SDLK_KP_ENTER) return "return";
    std::string name = SDL_GetKeyName(key);
    return SDL_strlwr(name.data());
}

} // namespace

WindowInput::WindowInput(GlWindow& window, DesktopControls& controls) : window(window), controls(controls) {
    // The click that brings the window forward counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL turns text input on by itself on a desktop; here it waits for a field to get the focus.
    SDL_StopTextInput();
}

void WindowInput::handle(const SDL_Event& event) {
    using enum TouchEvent::Phase;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = contentPoint(event.button.x, event.button.y);
        // A release is passed on wherever it happens, so a touch that began on the picture also
        // ends when the button is let go over the bars.
        if (event.type == SDL_MOUSEBUTTONUP) return engine->screen.touch(ended, point);
        // The bars beside the picture are not part of the screen.
        if (Bounds::around(engine->screen.size, {0, 0}).contains(point)) engine->screen.touch(began, point);
        return;
    }
    case SDL_MOUSEMOTION:
        // Kept even with no button down, because wheel events are sent to this point.
        pointer = contentPoint(event.motion.x, event.motion.y);
        if (event.motion.state & SDL_BUTTON_LMASK) engine->screen.touch(moved, pointer);
        return;
    // SDL counts a turn away from the user as positive, so one such notch scrolls by -40.
    case SDL_MOUSEWHEEL: return controls.scroll(pointer, -event.wheel.preciseY * kWheelStep);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event.key);
    case SDL_TEXTINPUT: return controls.type(event.text.text);
    case SDL_TEXTEDITING: return controls.compose(event.edit.text);
    default: return;
    }
}

void WindowInput::handleKey(const SDL_KeyboardEvent& event) {
    const std::string name = keyName(event.keysym.sym);
    const bool isDown = event.type == SDL_KEYDOWN;
    // "back" is no editing key, so holding it down does not repeat it even in a text field.
    const bool isEditing = controls.keyboardTarget() && name != "back";
    // Key repeat is for editing, such as holding backspace; elsewhere a held key is reported once.
    if (event.repeat && !isEditing) return;
    if (isEditing && isDown && name == "v" && (event.keysym.mod & KMOD_CTRL)) paste();
    engine->sendKey({name, isDown ? KeyEvent::Phase::down : KeyEvent::Phase::up});
}

void WindowInput::paste() {
    // SDL hands over ownership of the text, which must be released with `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text) controls.type(text.get());
}

void WindowInput::followKeyboardFocus() {
    const auto field = controls.keyboardTarget();
    if (field.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!field) return SDL_StopTextInput();

    // The field is in content units, while SDL wants window points.
    const Bounds box = windowToContent().inverse()(*field);
    const SDL_Rect place{static_cast<int>(box.xMin), static_cast<int>(box.yMin), static_cast<int>(box.width()),
                         static_cast<int>(box.height())};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}

// Points become pixels, and pixels become content units. With 1600 pixels across 800 points there
// are 2 pixels per point; at a density of 4 pixels per unit, one point is then half a unit. The
// `max` avoids dividing by a width of zero.
Transform WindowInput::windowToContent() const {
    int width = 0;
    SDL_GetWindowSize(window.handle(), &width, nullptr);
    const Vec2 pixels = window.pixelSize();
    const double pixelsPerPoint = pixels.x / std::max(width, 1);
    const Letterbox box(engine->screen.size, pixels);
    return Transform::placing(box.toContent({0, 0}), {pixelsPerPoint / box.density.x, pixelsPerPoint / box.density.y});
}

// Half a point is added to aim at the middle of the point, not its corner.
Vec2 WindowInput::contentPoint(int x, int y) const { return windowToContent()(Vec2{x + 0.5, y + 0.5}); }

} // namespace vemdrel
