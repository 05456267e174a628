/*
 * Opens an SDL window with an OpenGL ES 2 context and releases both, with SDL's video subsystem,
 * in reverse order.
 */
#include "engine/glWindow.hpp"

#include <SDL.h>

#include <stdexcept>

namespace vemdrel {

GlWindow::GlWindow(Mode mode, const std::string& title, Vec2 size) {
    // Must precede the initialisation, which picks the driver; the override priority also beats
    // the environment variable.
    if (mode == Mode::offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());

    // Exactly 2.0: X11 refuses SDL's default minor version.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
        // Copied first, as the clean-up calls may replace SDL's error text. The clean-up is done
        // here because a constructor that throws gets no destructor call.
        const std::string reason = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no OpenGL ES 2 window: " + reason);
    }
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// May exceed the window's size: on a display of scale 2, a window 400 wide can have 800 pixels.
Vec2 GlWindow::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void GlWindow::swap() { SDL_GL_SwapWindow(window); }

} // namespace vemdrel
