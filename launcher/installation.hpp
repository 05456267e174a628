// A data directory taken into use: locked against a second game, its settings read, its stand-in server running.
#pragma once

#include "launcher/flags.hpp"
#include "server/server.hpp"
#include "src/_APP/_APP.hpp"

namespace vemdrel {

/// The system gives the lock back however the process ends.
class DirectoryLock {
public:
    /// Makes the directory if need be.
    explicit DirectoryLock(const std::string& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int descriptor;
};

class Installation {
public:
    /// Writes nothing but the secrets that the settings lack, and those only once the rest has proved sound. Throws a
    /// `std::runtime_error` of one line. Of `server`, the folders and the secrets are filled in here.
    explicit Installation(const Flags& flags, server::Server::Options server = {});

    const std::string dataDirectory;
    const Config& config() const { return configuration; }

private:
    void startServer(server::Server::Options options, const Config& secrets);

    DirectoryLock lock{dataDirectory};
    std::optional<server::Server> standIn;
    Config configuration;
};

} // namespace vemdrel
