// A stand-in for the game's hosts: questions, names, player codes, backups, friends, logs and the help pages.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vemdrel::server {

/// Answers on threads of its own from construction to destruction.
class Server {
public:
    struct Options {
        /// The folder of the database, made when it is missing.
        std::string dataDirectory;
        /// The baked "res" folder, with the questions, pages and pictures.
        std::string resourceDirectory;
        /// Shared with the game: checks request tokens and enciphers the realtime set.
        std::string syncSecret;
        /// The one access token that the Graph host accepts; with none it refuses everybody.
        std::string accessToken;
        /// How many friends the demonstration account has.
        int friendCount = 8;
        std::string bind = "127.0.0.1";
        /// 0 takes a free one.
        int port = 0;
        /// With a seed and a clock, the same requests in the same order get the same answers.
        std::optional<std::uint32_t> seed;
        /// Unix time in seconds, the system's when empty. Called on the server's threads.
        std::function<double()> now;
    };

    /// Throws std::runtime_error when the port cannot be had.
    explicit Server(Options options);
    ~Server();

    /// The API host, as "http://127.0.0.1:40123/". The static-content folder is "static/" in it, the Graph host
    /// "graph/".
    std::string address() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace vemdrel::server
