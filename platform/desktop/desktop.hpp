// The desktop as a phone: a window, an engine that draws into it, and the frame loop.
#pragma once

#include "engine/engine.hpp"
#include "engine/renderer.hpp"
#include "platform/desktop/curlNetwork.hpp"
#include "platform/desktop/desktopDevice.hpp"
#include "platform/desktop/deviceFacts.hpp"
#include "platform/desktop/diskFiles.hpp"
#include "platform/desktop/standIns.hpp"
#include "platform/desktop/systemClock.hpp"
#include "platform/desktop/windowInput.hpp"
#include "platform/phone.hpp"

namespace vemdrel {

/// While one lives, `engine` and `phone` are bound.
class Desktop {
public:
    /// With no size, the window is a portrait one that fits the display. Throws `std::runtime_error` without a display.
    Desktop(const std::string& dataDirectory, DeviceKind kind, std::optional<Vec2> size);
    ~Desktop();

    /// Until the window is closed or the game asks to quit.
    void run();

    StandIns standIns;

private:
    void handle(const SDL_Event& event);
    void handleWindow(int change);
    void runFrame(double elapsed);

    GlWindow window;
    Engine ownEngine;
    Renderer renderer;

    SystemClock clock;
    DiskFiles files;
    CurlNetwork network;
    DesktopDevice device;
    DesktopControls controls;
    Phone parts{clock, files, network, device, controls};
    Service<Phone>::Binding binding{phone, parts};

    WindowInput input{window, controls};
    int stillFrames = 0;
    bool isClosed = false;
};

} // namespace vemdrel
