/*
 * Drives an engine frame by frame on a virtual clock, so that waiting costs no real time. Waits,
 * taps, drags and key presses all come down to `step`, which moves the clock, delivers network
 * replies and then runs one engine frame. Errors and missing resources are gathered through
 * subscriptions for the test to look at.
 */
#include "tests/support/testPhone.hpp"

namespace vemdrel {

namespace {

// Rounds up, so 20 ms takes 2 frames. The small allowance keeps a rounding error in the division
// from adding a frame to an exact multiple such as 50 ms, which is 3.
int framesIn(double ms) { return static_cast<int>(std::ceil(ms / TestPhone::kFrameTime - 1e-6)); }

} // namespace

// `temporary` is declared before `dataDirectory`, so it can be filled here, and it outlives the
// engine and files that use its path. The bindings are members too, so `engine` is usable by the
// time the body runs.
TestPhone::TestPhone(const TestPhoneOptions& options)
    : dataDirectory(options.dataDirectory.empty() ? temporary.emplace().path : options.dataDirectory),
      ownEngine(Engine::findResources(), Screen::contentSizeFor(options.pixels, kDesignArea)), clock(options.now),
      files(ownEngine.resourceDirectory, dataDirectory, clock),
      device(deviceFacts(options.device, options.pixels, options.locale)) {
    errorWatch = engine->unhandledError.subscribe([this](const std::string& error) { errors.push_back(error); });
    resourceWatch =
        engine->resourceMissing.subscribe([this](const std::string& name) { missingResources.push_back(name); });
}

// Runs before any member is destroyed, while the clock, network and bindings still exist.
TestPhone::~TestPhone() { engine->clear(); }

void TestPhone::step() {
    clock.advance(kFrameTime / 1000);
    if (!engine->isSuspended()) network.deliver();
    perform([] { engine->frame(kFrameTime); });
    frameEnded.emit();
}

void TestPhone::run(double ms) {
    for (int frames = framesIn(ms); frames > 0; --frames) step();
}

bool TestPhone::runUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frame.
    for (int frames = framesIn(limit); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

void TestPhone::touch(TouchEvent::Phase phase, Vec2 point) {
    // The engine counts from the corner: on a 320 by 480 screen, (0, 0) becomes (160, 240).
    perform([&] { engine->screen.touch(phase, point + engine->screen.size * 0.5); });
}

void TestPhone::tap(Vec2 point) {
    touch(TouchEvent::Phase::began, point);
    step();
    touch(TouchEvent::Phase::ended, point);
    step();
}

void TestPhone::drag(Vec2 from, Vec2 to, double ms) {
    touch(TouchEvent::Phase::began, from);
    // At least one frame, so that a drag of 0 ms still sends a move. The default 300 ms gives 18
    // moves, the last exactly at `to`.
    const int frames = std::max(framesIn(ms), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        touch(TouchEvent::Phase::moved, from + (to - from) * (1.0 * frame / frames));
    }
    touch(TouchEvent::Phase::ended, to);
    step();
}

void TestPhone::press(const std::string& keyName) {
    engine->sendKey({keyName, KeyEvent::Phase::down});
    engine->sendKey({keyName, KeyEvent::Phase::up});
    step();
}

Vec2 TestPhone::centerOf(const DisplayObject& object) {
    return object.contentBounds().center() - engine->screen.size * 0.5;
}

} // namespace vemdrel
