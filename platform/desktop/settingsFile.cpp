/*
 * Finds, reads and replaces the JSON settings of a data directory. Reading treats a missing file
 * as empty settings but throws on one that is there and unusable, so that damage is not mistaken
 * for a first start. Writing goes to a neighbouring file that is then renamed over the old one, so
 * a failed write leaves the old settings in place.
 */
#include "platform/desktop/settingsFile.hpp"

#include "platform/desktop/diskFiles.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

namespace vemdrel {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxDepth = 32;

std::string settingsPath(const std::string& dataDirectory) { return fs::path(dataDirectory) / "settings.json"; }

} // namespace

std::string defaultDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored, and so is an empty value, which is not absolute either.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "vemdrel";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/vemdrel";
}

nlohmann::json readSettings(const std::string& dataDirectory) {
    const std::string path = settingsPath(dataDirectory);
    std::error_code error;
    // The link itself is looked at, not its target: a dangling link counts as a file that cannot
    // be read, not as a missing one.
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found) return nlohmann::json::object();

    const auto text = readWholeFile(path);
    if (!text) throw std::runtime_error(fmt::format("{} cannot be read", path));
    // Copying a value recurses.
    const auto refuseDepths = [&](int depth, auto, const auto&) {
        // This exception leaves `parse` even though the parser's own are turned off.
        if (depth > kMaxDepth) throw std::runtime_error(fmt::format("{} is damaged: it is nested too deeply", path));
        return true;
    };
    // With `false`, bad syntax gives a discarded value, which the next check refuses as no object.
    // The parser's own exception could quote the file.
    auto settings = nlohmann::json::parse(*text, refuseDepths, false);
    if (!settings.is_object()) throw std::runtime_error(fmt::format("{} is damaged: it holds no JSON object", path));
    return settings;
}

void writeSettings(const std::string& dataDirectory, const nlohmann::json& settings) {
    const std::string path = settingsPath(dataDirectory);
    const std::string aside = path + ".new";
    std::error_code error;
    // The error is not looked at, because without the directory the write below fails as well.
    fs::create_directories(dataDirectory, error);
    // A leftover would keep its own, perhaps wider, permissions.
    fs::remove(aside, error);
    // The rename runs only after a complete write. Both names are in one directory, hence on one
    // file system, as `rename` requires.
    if (writeWholeFile(aside, settings.dump(2) + "\n") && std::rename(aside.c_str(), path.c_str()) == 0) return;
    fs::remove(aside, error);
    throw std::runtime_error(fmt::format("{} cannot be written", path));
}

} // namespace vemdrel
