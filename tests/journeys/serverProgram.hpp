// The program vemdrel-server, running beside a test for as long as this object lives.
#pragma once

#include "lib/jsonFwd.hpp"
#include "tests/support/temporaryDirectory.hpp"

#include <sys/types.h>

namespace vemdrel {

class ServerProgram {
public:
    /// Returns once it serves.
    ServerProgram();
    ~ServerProgram();

    /// What a game needs in its settings to use it: the hosts, and the secrets that the server drew.
    Json gameSettings() const;

private:
    TemporaryDirectory dataDirectory;
    pid_t process = -1;
    std::string address;
};

} // namespace vemdrel
