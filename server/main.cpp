// vemdrel-server: the stand-in server on its own, for several games to share.
#include "engine/engine.hpp"
#include "platform/desktop/settingsFile.hpp"
#include "server/server.hpp"
#include "src/_APP/_APP.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <csignal>

namespace vemdrel::server {
namespace {

/// A secret that is absent is drawn and saved, so that the games can be given the same one.
void readSecrets(const std::string& dataDirectory, Server::Options& options) {
    Json settings = readSettings(dataDirectory);
    if (drawMissingSecrets(settings)) writeSettings(dataDirectory, settings);
    const Config config = buildConfig(settings);
    if (config.syncSecret.empty()) throw SettingsError("settings: syncSecret must not be empty");
    options.syncSecret = config.syncSecret;
    options.accessToken = config.simulatorAccessToken();
}

void serveUntilStopped(const Server::Options& options) {
    // Blocked before the server's threads start, so that they inherit the mask and only sigwait hears these.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Server server(options);
    fmt::print("{}\n", server.address());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

int run(int argc, char** argv) {
    std::string dataDirectory = defaultDataDirectory();
    Server::Options options;
    CLI::App flags("A stand-in for Vemdrel's servers. Prints its address and serves until it is interrupted.");
    flags.add_option("--data-dir", dataDirectory, "Holds settings.json and server/")->capture_default_str();
    flags.add_option("--port", options.port, "0 takes a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    flags.add_option("--bind", options.bind, "The address to listen on")->capture_default_str();
    CLI11_PARSE(flags, argc, argv);

    readSecrets(dataDirectory, options);
    options.dataDirectory = dataDirectory + "/server";
    options.resourceDirectory = Engine::findResources();
    serveUntilStopped(options);
    return 0;
}

} // namespace
} // namespace vemdrel::server

int main(int argc, char** argv) {
    try {
        return vemdrel::server::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vemdrel-server: {}\n", error.what());
        return 1;
    }
}
