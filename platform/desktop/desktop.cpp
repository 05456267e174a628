#include "platform/desktop/desktop.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

namespace vemdrel {

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::chrono::nanoseconds kFrameTime{1'000'000'000 / 60};
/// After a stall, in milliseconds, the game goes on from where it was instead of leaping ahead.
constexpr double kLongestFrame = 250;
/// A screen that has been still for longer than any pause of a match is looked at less often, until something happens.
constexpr int kStillFramesBeforeDozing = 180;
constexpr int kDozeMilliseconds = 100;

/// Leaves room for the title bar.
Vec2 portraitThatFits() {
    SDL_Rect room{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &room);
    const double height = std::clamp(std::floor(room.h * 0.88), 320.0, 1600.0);
    return {std::round(height * 9 / 16), height};
}

/// Left to itself, SDL would end up in a window that nobody can see. Wayland's library complains aloud when it is tried
/// where it does not run.
const char* visibleVideoDrivers() {
    return SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

GlWindow openWindow(std::optional<Vec2> size) {
    // SDL_VIDEODRIVER in the environment wins over the hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleVideoDrivers());
    const struct Video {
        bool isRunning = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } video;
    if (!video.isRunning) throw std::runtime_error("there is no display to open a window on");
    return {GlWindow::Mode::onScreen, "Vemdrel", size ? *size : portraitThatFits()};
}

void setIcon(SDL_Window* window, const std::string& path) {
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (icon) SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

} // namespace

Desktop::Desktop(const std::string& dataDirectory, DeviceKind kind, std::optional<Vec2> size)
    : window(openWindow(size)),
      ownEngine(Engine::findResources(), Screen::contentSizeFor(window.pixelSize(), kDesignArea)),
      files(ownEngine.resourceDirectory, dataDirectory), device(deviceFacts(kind, window.pixelSize(), systemLocale())) {
    setIcon(window.handle(), ownEngine.resourceDirectory + "/img/window_icon.png");
    SDL_SetWindowMinimumSize(window.handle(), 120, 120);
    // Where it is granted this prevents tearing. The loop keeps the pace either way.
    SDL_GL_SetSwapInterval(1);
}

Desktop::~Desktop() { engine->clear(); }

void Desktop::run() {
    auto lastFrame = Clock::now();
    auto deadline = lastFrame;
    const auto catchUp = [&] {
        const auto now = Clock::now();
        runFrame(std::min(Milliseconds(now - std::exchange(lastFrame, now)).count(), kLongestFrame));
    };
    while (!isClosed) {
        SDL_Event event;
        while (!isClosed && SDL_PollEvent(&event)) handle(event);
        while (!isClosed && engine->isSuspended() && SDL_WaitEvent(&event)) {
            handle(event);
            lastFrame = deadline = Clock::now();
        }
        if (isClosed) break;

        catchUp();
        deadline = std::max(deadline + kFrameTime, Clock::now() - kFrameTime);
        if (stillFrames < kStillFramesBeforeDozing) {
            std::this_thread::sleep_until(deadline);
        } else if (SDL_WaitEventTimeout(nullptr, kDozeMilliseconds)) {
            stillFrames = 0;
            // What the event starts must start from the present.
            catchUp();
        }
    }
    engine->exit();
}

void Desktop::runFrame(double elapsed) {
    network.poll();
    engine->frame(elapsed);
    input.followKeyboardFocus();
    const bool hasChanged = renderer.render(window.pixelSize());
    if (hasChanged) window.swap();
    stillFrames = hasChanged ? 0 : std::min(stillFrames + 1, kStillFramesBeforeDozing);
}

void Desktop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        isClosed = true;
    else if (event.type == SDL_WINDOWEVENT)
        handleWindow(event.window.event);
    else if (!engine->isSuspended())
        input.handle(event);
}

void Desktop::handleWindow(int change) {
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED: return engine->suspend();
    case SDL_WINDOWEVENT_FOCUS_LOST: return engine->screen.cancelTouch();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: engine->resume(); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return renderer.invalidate();
    default: return;
    }
}

} // namespace vemdrel
