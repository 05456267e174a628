// Draws the engine's screen with OpenGL ES 2.
#pragma once

#include "engine/texture.hpp"

namespace vemdrel {

/// Needs a current GL context, and an engine, for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws into a window of so many pixels, letterboxed. When the picture would be the last one again it draws
    /// nothing and returns false, and the window must not be swapped.
    bool render(Vec2 windowSize);
    /// Makes the next `render` draw, as after the window was uncovered.
    void invalidate();

    /// Waits until everything submitted has been rasterised.
    static void finish();

    /// Draws the screen off-screen and reads it back.
    [[nodiscard]] Bitmap capture(int width, int height);

    struct Statistics {
        int drawCalls = 0;
        int vertices = 0;
        /// Inside the driver's clear and draw calls, where a software GL sets the triangles up for rasterising.
        double drawingMilliseconds = 0;
    };
    /// Of the last frame that was drawn.
    Statistics statistics() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace vemdrel
