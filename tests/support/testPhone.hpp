// An engine and a phone on virtual time, without a window. While one lives, `engine` and `phone` are bound.
#pragma once

#include "engine/engine.hpp"
#include "platform/desktop/desktopControls.hpp"
#include "platform/desktop/deviceFacts.hpp"
#include "platform/desktop/standIns.hpp"
#include "platform/phone.hpp"
#include "tests/support/phoneParts.hpp"
#include "tests/support/temporaryDirectory.hpp"

namespace vemdrel {

/// Tuesday 14 November 2023, noon UTC.
inline constexpr double kTestDate = 1'699'963'200;

struct TestPhoneOptions {
    /// A temporary one when empty.
    std::string dataDirectory;
    DeviceKind device = DeviceKind::simulator;
    Vec2 pixels{640, 1136};
    std::string locale = "en_US";
    /// Unix seconds.
    double now = kTestDate;
};

/// Points are in content units from the screen's centre, as the game's layers are.
class TestPhone {
    std::optional<TemporaryDirectory> temporary;

public:
    static constexpr double kFrameTime = 1000.0 / 60;
    /// How much game time a wait is given, in milliseconds.
    static constexpr double kPatience = 120'000;

    explicit TestPhone(const TestPhoneOptions& options = {});
    ~TestPhone();

    const std::string dataDirectory;

private:
    Engine ownEngine;

public:
    VirtualClock clock;
    TestFiles files;
    TestNetwork network;
    RecordingDevice device;
    DesktopControls controls;
    StandIns standIns;

    /// What callbacks have thrown so far, and the resources that did not load.
    std::vector<std::string> errors;
    std::vector<std::string> missingResources;

    /// For benchmarks: runs each piece of the game's own work, a frame or a touch. And the end of each frame.
    std::function<void(const Action&)> perform = [](const Action& work) { work(); };
    Signal<> frameEnded;

    /// The replies that are due, then one frame. While suspended only the wall clock moves.
    void step();
    /// Whole frames, for at least so long.
    void run(double ms);
    /// False when the condition still fails after `limit` ms.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double limit = kPatience);

    void touch(TouchEvent::Phase phase, Vec2 point);
    /// Down, a frame, up, a frame.
    void tap(Vec2 point);
    /// At the middle of the object.
    void tap(Borrowed<DisplayObject> object) { tap(centerOf(*object)); }
    void drag(Vec2 from, Vec2 to, double ms = 300);
    /// Down, up, a frame.
    void press(const std::string& keyName);

    static Vec2 centerOf(const DisplayObject& object);

private:
    Phone parts{clock, files, network, device, controls};
    Service<Phone>::Binding binding{phone, parts};
    Subscription errorWatch, resourceWatch;
};

} // namespace vemdrel
