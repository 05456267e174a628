// The engine as a whole: its clock, its parts, and the events it sends. It knows no window and no game.
#pragma once

#include "engine/screen.hpp"
#include "engine/service.hpp"
#include "engine/texture.hpp"
#include "engine/tween.hpp"

#include <string>

namespace vemdrel {

class Engine;
class Filters;
class Fonts;
class Particles;

inline constinit Service<Engine> engine;

class Engine {
    Service<Engine>::Binding binding{engine, *this};

public:
    Engine(std::string resourceDirectory, Vec2 contentSize);
    ~Engine();

    /// The directory "res" beside the running program's own.
    static std::string findResources();

    const std::string resourceDirectory;

    /// Once a frame, after the timers and tweens.
    Signal<> enterFrame;
    /// The platform's controls come first; what they handle never reaches `key`.
    Handlers<KeyEvent> nativeKey, key;
    Signal<SystemEvent> system;
    /// An exception left a callback. The callback stopped there and the frame went on.
    Signal<const std::string&> unhandledError;
    /// A picture, font or sound of the resource directory did not load.
    Signal<const std::string&> resourceMissing;

    TextureCache textures;
    const std::unique_ptr<Fonts> fonts;
    const std::unique_ptr<Filters> filters;
    const std::unique_ptr<Particles> particles;
    Screen screen;
    Timers timers;
    Tweens tweens;
    /// Bytes of pictures on the graphics card, as the renderer last counted them.
    double textureMemoryUsed = 0;

    /// Milliseconds of frames run so far.
    double now() const { return clock; }

    /// Runs one frame, `elapsed` ms after the last. While suspended nothing runs and the clock stands still.
    void frame(double elapsed);
    void sendKey(const KeyEvent& event);
    void suspend();
    void resume();
    /// The app is ending. Nothing runs after it.
    void exit();
    bool isSuspended() const { return suspended; }

    /// Runs a callback of the game's, reporting what it throws as an unhandled error.
    void protect(const Action& callback);

    /// Drops every timer, tween and display object, so that no callback outlives the services it uses.
    void clear();

private:
    double clock = 0;
    bool suspended = false;
};

} // namespace vemdrel
