// What lives from one launch of the driven game to its end.
#pragma once

#include "engine/glWindow.hpp"
#include "engine/renderer.hpp"
#include "launcher/installation.hpp"
#include "src/_INIT/application.hpp"
#include "tests/drive/driver.hpp"

#include <random>

namespace vemdrel {

struct Driver::Run {
    explicit Run(const LaunchOptions& options);

    /// The game's own storage, or one set up for the call while the game has none yet.
    void withStorage(const Action& use) const;

    /// The server's threads read it, and only while the game's thread waits for their answer.
    const WallClock* serverClock = nullptr;
    Installation installation;
    TestPhone handset;
    std::optional<GlWindow> window;
    std::optional<Renderer> renderer;
    std::optional<Application> application;
    /// Apart from the game's, so that the monkey's choices do not change a match.
    std::mt19937 monkeyDice;
};

} // namespace vemdrel
