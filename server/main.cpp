// vemdrel-server: the stand-in server on its own, for several games to share.
#include "platform/desktop/settingsFile.hpp"
#include "server/server.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <random>

namespace vemdrel::server {
namespace {

using nlohmann::json;

std::string drawSecret(std::string_view alphabet, int length) {
    std::random_device entropy;
    std::string secret(length, ' ');
    for (char& letter : secret) letter = alphabet[entropy() % alphabet.size()];
    return secret;
}

/// A secret that is absent is drawn and saved, so that the games can be given the same one.
void readSecrets(const std::string& dataDirectory, Server::Options& options) {
    const json stored = readSettings(dataDirectory);
    json settings = stored;
    const auto secret = [](json& value, const char* name, std::string drawn) {
        if (value.is_null()) value = std::move(drawn);
        if (!value.is_string() || value == "")
            throw std::runtime_error(fmt::format("the setting {} is not a text", name));
        return value.get<std::string>();
    };
    options.syncSecret = secret(settings["syncSecret"], "syncSecret", drawSecret("0123456789", 6));
    options.accessToken = secret(settings["facebook"]["simulatorAccessToken"], "facebook.simulatorAccessToken",
                                 drawSecret("abcdefghijklmnopqrstuvwxyz0123456789", 180));
    if (settings != stored) writeSettings(dataDirectory, settings);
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
    options.resourceDirectory = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "res";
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
