// The command line that the game and its driver share.
#pragma once

#include "platform/desktop/deviceFacts.hpp"

#include <optional>
#include <variant>

namespace vemdrel {

struct Flags {
    /// Empty when not given.
    std::string dataDirectory;
    /// In pixels.
    std::optional<Vec2> size;
    DeviceKind device = DeviceKind::simulator;

    /// These four take the place of their settings for one run.
    std::optional<std::string> language;
    std::optional<std::string> startup;
    std::optional<double> speed;
    bool debug = false;
};

/// One more flag, of a program's own.
struct ExtraFlag {
    std::string name;
    std::string valueName;
    std::string help;
    std::variant<std::string*, std::uint32_t*> value;
};

/// Nothing when help was asked for and has been printed. A bad flag throws a `std::runtime_error` of one line.
std::optional<Flags> parseFlags(const std::string& description, int argc, const char* const* argv,
                                std::initializer_list<ExtraFlag> extras = {});

} // namespace vemdrel
