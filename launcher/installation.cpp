/*
 * Takes a data directory into use and builds the configuration for one run. The directory is
 * locked before the settings are read, and they are checked before missing secrets are written
 * back. When the settings name no hosts, a local server starts and its addresses are filled in.
 * The flags are laid over the settings after the write, so they are not saved.
 */
#include "launcher/installation.hpp"

#include "engine/engine.hpp"
#include "lib/json.hpp"
#include "platform/desktop/settingsFile.hpp"
#include "src/_INIT/application.hpp"

#include <fmt/core.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace vemdrel {

namespace {

Json withFlags(Json settings, const Flags& flags) {
    if (flags.language) settings["language"] = *flags.language;
    if (flags.startup) settings["startup"] = *flags.startup;
    if (flags.speed) settings["speed"] = *flags.speed;
    // The flag can only switch debugging on; without it the setting stands.
    if (flags.debug) settings["debug"] = true;
    return settings;
}

Config checkedConfig(const Json& settings, const std::string& dataDirectory) {
    try {
        return buildConfig(settings);
    } catch (const SettingsError& error) {
        throw std::runtime_error(fmt::format("{}/settings.json is damaged: {}", dataDirectory, error.what()));
    }
}

} // namespace

DirectoryLock::DirectoryLock(const std::string& directory) {
    std::error_code ignored;
    // A failure here is left to show itself when the directory is opened below.
    std::filesystem::create_directories(directory, ignored);
    // Closed on exec, so that a program started from here does not keep the lock.
    descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error(fmt::format("{} cannot be used as the data directory", directory));

    // A file system without locks is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // The destructor does not run when a constructor throws.
    close(descriptor);
    throw std::runtime_error(fmt::format("another game is already running on {}", directory));
}

DirectoryLock::~DirectoryLock() { close(descriptor); }

Installation::Installation(const Flags& flags, server::Server::Options server)
    : dataDirectory(flags.dataDirectory.empty() ? defaultDataDirectory() : flags.dataDirectory) {
    Json settings = readSettings(dataDirectory);
    // The argument of `value_or` is evaluated even when the flag is given, so damaged settings are
    // reported either way.
    const std::string startup = flags.startup.value_or(checkedConfig(settings, dataDirectory).startup);
    if (!Application::hasScene(startup))
        throw std::runtime_error(fmt::format("there is no scene called {} to start in", startup));
    if (drawMissingSecrets(settings)) writeSettings(dataDirectory, settings);

    if (field(settings, "hosts").empty()) {
        // The server and the game take their secrets from the same settings, so the two agree.
        startServer(std::move(server), buildConfig(settings));
        const std::string address = standIn->address();
        // Added after the write, so the saved settings still name no hosts and the next run starts
        // its own server. The address must end in a slash, as the folders are appended directly.
        settings["hosts"] = {{"api", address}, {"static", address + "static/"}, {"graph", address + "graph/"}};
    }
    configuration = buildConfig(withFlags(std::move(settings), flags));
}

void Installation::startServer(server::Server::Options options, const Config& secrets) {
    options.dataDirectory = dataDirectory + "/server";
    options.resourceDirectory = Engine::findResources();
    options.syncSecret = secrets.syncSecret;
    options.accessToken = secrets.simulatorAccessToken();
    standIn.emplace(std::move(options));
}

} // namespace vemdrel
