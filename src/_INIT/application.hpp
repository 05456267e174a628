// The game as one object: it owns every process-wide service, and takes the app from launch to its first scene.
#pragma once

#include "engine/timer.hpp"
#include "src/_APP/_APP.hpp"

namespace vemdrel {

/// `engine` and `phone` must outlive it.
class Application {
public:
    struct Options {
        /// Taken from the wall clock when absent.
        std::optional<std::uint32_t> seed;
        bool isSilent = false;
    };

    /// Shows the launch picture. The rest follows on the engine's timers.
    Application(Config config, Options options);
    ~Application();

    /// Whether `id` can be the start scene.
    static bool hasScene(const std::string& id);

private:
    struct Services;
    void start(const Options& options);

    Provided<Config> configuration;
    Timer launchDelay;
    /// The framework and the rules, which stand from the end of the launch delay.
    std::unique_ptr<Services> services;
};

} // namespace vemdrel
