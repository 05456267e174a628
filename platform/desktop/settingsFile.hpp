// The file settings.json of a data directory, which the game and the stand-in server both read.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace vemdrel {

/// "vemdrel" in $XDG_DATA_HOME, or else in ~/.local/share.
std::string defaultDataDirectory();

/// An empty object when there is no file yet. One that is unreadable or holds no JSON object throws a
/// `std::runtime_error` of one line, which quotes nothing of the file: it holds secrets.
[[nodiscard]] nlohmann::json readSettings(const std::string& dataDirectory);

/// Replaces the file in one step, readable by its owner alone. Throws `std::runtime_error` when it cannot.
void writeSettings(const std::string& dataDirectory, const nlohmann::json& settings);

} // namespace vemdrel
