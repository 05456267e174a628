// What the framework needs to know of the app's configuration.
#pragma once

#include "engine/service.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace vemdrel {

struct FrameworkSettings {
    bool debug = false;
    /// Divides the time of every wait, `delay`, `loop` and `play`.
    double speed = 1;
    /// Empty for the device's own.
    std::string language = "en";
    std::string syncSecret;
    /// Taken from the wall clock when absent.
    std::optional<std::uint32_t> seed;
    /// Opens no audio device. The channels still keep their state.
    bool isSilent = false;
};

inline constinit Service<FrameworkSettings> frameworkSettings;

} // namespace vemdrel
