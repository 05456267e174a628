// A window with an OpenGL ES 2 context, on screen or off it.
#pragma once

#include "engine/geometry.hpp"

#include <string>

struct SDL_Window;

namespace vemdrel {

class GlWindow {
public:
    enum class Mode { onScreen, offScreen };

    /// Makes its context current. Off screen it needs no display. Throws `std::runtime_error` when there is no GL.
    GlWindow(Mode mode, const std::string& title, Vec2 size);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* handle() const { return window; }
    Vec2 pixelSize() const;
    void swap();

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace vemdrel
