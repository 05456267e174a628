// HTTP through libcurl, without threads: transfers move on when the frame loop polls.
#pragma once

#include "platform/network.hpp"

#include <map>
#include <memory>

namespace vemdrel {

class CurlNetwork : public Network {
public:
    /// A longer reply is an error, so that no server can fill the memory.
    static constexpr std::size_t kMaxReplyBytes = std::size_t{16} << 20;

    CurlNetwork();
    ~CurlNetwork() override;
    CurlNetwork(const CurlNetwork&) = delete;
    CurlNetwork& operator=(const CurlNetwork&) = delete;

    RequestId send(Request request, std::function<void(const Response&)> onReply) override;
    void cancel(RequestId id) override;
    /// Always connected: the stand-in server is within reach even with the cable out.
    Status status() const override { return {}; }

    /// Moves the transfers on and hands over the replies that are complete. Never blocks.
    void poll();
    /// Blocks until a transfer can move on.
    void awaitActivity();

private:
    struct Transfer;
    void collectFinished();

    void* multi;
    RequestId lastId = 0;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers;
};

} // namespace vemdrel
