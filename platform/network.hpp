// HTTP, and whether the device is on line.
#pragma once

#include <functional>
#include <string>

namespace vemdrel {

class Network {
public:
    struct Request {
        std::string method = "GET";
        /// http or https only.
        std::string url;
        /// Sent as a form.
        std::string body;
        double timeoutSeconds = 10;
    };

    struct Response {
        /// The transport failed, timed out or was cut short. A status such as 404 is no error here.
        bool isError = false;
        int status = 0;
        std::string body;
    };

    struct Status {
        bool isConnected = true;
        bool isMobile = false;
    };

    using RequestId = int;

    virtual ~Network() = default;

    /// The reply comes in a later frame, on the game's thread, unless the request is cancelled.
    virtual RequestId send(Request request, std::function<void(const Response&)> onReply) = 0;
    virtual void cancel(RequestId id) = 0;
    virtual Status status() const = 0;
};

} // namespace vemdrel
