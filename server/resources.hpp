// The server's share of the "res" folder.
#pragma once

#include "server/message.hpp"

namespace vemdrel::server {

class Resources {
public:
    explicit Resources(std::string directory) : directory(std::move(directory)) {}

    /// Refuses the request when there is no such file, or when the path could lead out of its folder.
    Reply file(const std::string& path) const;
    /// Throws when the file is missing or damaged.
    nlohmann::json json(const std::string& path) const;

private:
    std::optional<std::string> read(const std::string& path) const;

    std::string directory;
};

} // namespace vemdrel::server
