// Requests and downloads. Inside a task: `const HttpEvent reply = http->request({.url = url}).listen();`.
#pragma once

#include "engine/timer.hpp"
#include "lib/cowork.hpp"
#include "lib/jsonFwd.hpp"
#include "platform/files.hpp"
#include "platform/network.hpp"

#include <map>

namespace vemdrel {

std::string urlencode(std::string_view text, bool pct20 = false);
std::string urldecode(std::string_view text, bool pct20 = false);

/// A query or a body: `{{"name", name}, {"lv", 3}}`.
struct Form {
    struct Field {
        Field(std::string_view key, std::string_view value);
        Field(std::string_view key, double value);
        /// Sent as "key[]=a&key[]=b".
        Field(std::string_view key, const std::vector<std::string>& values);
        std::string text;
    };

    Form() = default;
    Form(std::initializer_list<Field> fields);
    explicit Form(std::string encoded) : text(std::move(encoded)) {}

    void add(const Field& field);

    std::string text;
};

struct HttpEvent {
    ResultCode code = ERROR;
    /// The transport failed, the status was not 200, or the JSON asked for did not decode.
    bool isError = true;
    /// 0 when no server answered.
    int status = 0;
    std::string response;
    bool isConnected = false;
    bool isWifi = false;

    /// For downloads.
    std::string url;
    Dir dir = Dir::tmp;
    std::string path;
    bool cached = false;

    Ref<const Json> decoded;
    /// Null unless JSON was asked for and came.
    const Json& json() const;
};

using HttpCallback = std::function<void(const HttpEvent&)>;

struct RequestParams {
    std::string url;
    std::string method = "GET";
    Form data;
    /// Real time: milliseconds from 500 up, seconds below that.
    double timeout = 10000;
    /// Milliseconds before `onSlow`; half the time-out unless given.
    std::optional<double> timeoutSlow;
    bool json = false;
    std::function<void(RequestParams&)> onBefore;
    Action onSlow;
    HttpCallback onError, onSuccess, onComplete;
};

struct DownloadParams {
    std::string url;
    std::string path;
    Dir dir = Dir::tmp;
    std::string method = "GET";
    Form data;
    double timeout = 30000;
    bool cache = false;
    /// Seconds for which a cached file serves; with 0, for ever.
    double expire = 0;
    HttpCallback onError, onSuccess, onComplete;
};

class Http {
public:
    using Handle = int;
    struct SentRequest {
        Handle handle = 0;
        Network::Request request;
    };

    bool isWaiting = false;
    HttpEvent event;

    ~Http() { cancelAll(); }

    Http& request(RequestParams params);
    /// Only a whole reply of status 200 becomes a file. One served from the cache completes inside the call.
    Http& download(DownloadParams params);
    /// Waits for the operation begun last and gives its own event, whatever else completes meanwhile.
    HttpEvent listen();

    /// The request fails as if its connection had dropped.
    void cancel(Handle handle);
    /// Calls nobody back.
    void cancelAll();

private:
    friend void httpRequest(RequestParams params);
    friend std::optional<SentRequest> getLastHttpRequestInfo();

    using Outcome = Ref<std::optional<HttpEvent>>;
    using OnReply = std::function<void(const Network::Response&)>;
    struct Transfer {
        Network::RequestId id = 0;
        OnReply onReply;
    };

    Outcome begin();
    void complete(const Outcome& outcome, const HttpEvent& result);
    Handle send(const Network::Request& request, OnReply onReply);
    void deliver(Handle handle, const Network::Response& response);

    Outcome latest;
    std::map<Handle, Transfer> transfers;
    Handle lastHandle = 0;
    std::optional<SentRequest> lastRequest;
};

inline constinit Service<Http> http;

/// Answers through the callbacks only, never inside the call, and leaves `isWaiting` and `event` alone.
void httpRequest(RequestParams params);
std::optional<Http::SentRequest> getLastHttpRequestInfo();

} // namespace vemdrel
