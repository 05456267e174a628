/*
 * Drives the game one frame at a time and empties it at the end. `frame` moves the clock on first,
 * so timers, tweens and listeners see the same new time; while suspended it does nothing and the
 * clock stands still. Frame, key and system signals go through `protect`, which reports a standard
 * exception as `unhandledError` instead of passing it on.
 */
#include "engine/engine.hpp"

#include "engine/filters.hpp"
#include "engine/fonts.hpp"
#include "engine/particles.hpp"

#include <filesystem>

namespace vemdrel {

Engine::Engine(std::string resources, Vec2 contentSize)
    : resourceDirectory(std::move(resources)), textures(resourceDirectory),
      fonts(std::make_unique<Fonts>(resourceDirectory)), filters(std::make_unique<Filters>()),
      particles(std::make_unique<Particles>()), screen(contentSize) {}

// Runs while the members still exist, so removal listeners can use them.
Engine::~Engine() { clear(); }

std::string Engine::findResources() {
    // A program at /app/bin/game finds /app/res.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "res";
}

void Engine::frame(double elapsed) {
    if (suspended) return;
    clock += elapsed;
    timers.update(clock);
    tweens.update(clock);
    protect([this] { enterFrame.emit(); });
    particles->update(elapsed);
}

void Engine::sendKey(const KeyEvent& event) {
    protect([&] {
        // `key` hears only what no `nativeKey` listener has claimed.
        if (!nativeKey.emit(event)) key.emit(event);
    });
}

void Engine::suspend() {
    if (suspended) return;
    screen.cancelTouch();
    suspended = true;
    protect([this] { system.emit(SystemEvent::applicationSuspend); });
}

void Engine::resume() {
    if (!std::exchange(suspended, false)) return;
    protect([this] { system.emit(SystemEvent::applicationResume); });
}

void Engine::exit() {
    // A phone sends an app to the background before it ends it.
    suspend();
    protect([this] { system.emit(SystemEvent::applicationExit); });
}

void Engine::protect(const Action& callback) {
    try {
        if (callback) callback();
    } catch (const std::exception& error) {
        unhandledError.emit(error.what());
    }
}

void Engine::clear() {
    screen.stage->removeAllChildren();
    screen.nativeLayer->removeAllChildren();
    particles->clear();
    timers.clear();
    tweens.clear();
}

} // namespace vemdrel
