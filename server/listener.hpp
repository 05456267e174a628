// The listening socket and its threads: turns HTTP into calls of one function.
#pragma once

#include "server/message.hpp"

#include <functional>
#include <memory>

namespace vemdrel::server {

class Listener {
public:
    /// Called on several threads at once.
    using Answer = std::function<Reply(const Request&)>;

    /// Port 0 takes a free one. Throws std::runtime_error when the port cannot be had.
    Listener(const std::string& host, int port, Answer answer);
    /// Hangs up on clients that are still talking, so it never waits for one.
    ~Listener();

    int port() const;

private:
    class Http;
    std::unique_ptr<Http> http;
};

} // namespace vemdrel::server
