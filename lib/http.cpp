/*
 * Sends requests and downloads through the phone's network and turns each reply into an
 * `HttpEvent`. A one-millisecond timer does the sending; `send` files the reply handler under a
 * handle, and `deliver` takes it out and runs it. `request` and `download` also open an outcome
 * with `begin`, which `complete` fills and `listen` waits for. Plain `httpRequest` shares the
 * transfers but opens no outcome.
 */
#include "lib/http.hpp"

#include "engine/engine.hpp"
#include "lib/fileSystem.hpp"
#include "lib/json.hpp"
#include "lib/kelvoEx/log.hpp"
#include "lib/kelvoEx/text.hpp"
#include "platform/clock.hpp"
#include "platform/phone.hpp"

namespace vemdrel {
namespace {

constexpr int kStatusOk = 200;

// 10 means ten seconds and gives 10000, while 500 is already milliseconds and stays 500.
double timeoutMs(double timeout) { return timeout >= 500 ? timeout : timeout * 1000; }

bool isLocal(const std::string& url) { return url.find("127.0.0.1") != url.npos || url.find("localhost") != url.npos; }

// The form becomes the body, except for GET and DELETE, where it joins the URL as a query. The
// time-out must already be in milliseconds.
Network::Request prepare(const std::string& method, const std::string& url, const Form& data, double timeoutMs) {
    Network::Request request{.method = toUpper(method), .url = url, .timeoutSeconds = timeoutMs / 1000};
    if (request.method != "GET" && request.method != "DELETE")
        request.body = data.text;
    else if (!data.text.empty())
        request.url += "?" + data.text;
    return request;
}

void setSucceeded(HttpEvent& event, bool hasSucceeded) {
    event.code = hasSucceeded ? SUCCESS : ERROR;
    event.isError = !hasSucceeded;
}

HttpEvent eventFor(const std::string& url, Network::Status status, const Network::Response& reply) {
    // A local server can answer while the phone is offline, so its reply counts as a connection,
    // and as wifi too.
    const bool isReachedLocally = isLocal(url) && !reply.isError;
    HttpEvent event{.status = reply.status,
                    .isConnected = status.isConnected || isReachedLocally,
                    .isWifi = !status.isMobile || isReachedLocally};
    setSucceeded(event, !reply.isError && reply.status == kStatusOk);
    return event;
}

void decodeBody(HttpEvent& event) {
    // A body that is JSON null counts as undecoded, which turns a reply of status 200 into an
    // error.
    if (auto value = parseJson(event.response); value && !value->is_null())
        event.decoded = std::make_shared<Json>(std::move(*value));
    setSucceeded(event, event.decoded != nullptr);
}

/// A callback that throws must not leave a task waiting for ever.
void call(const HttpCallback& callback, const HttpEvent& event) {
    if (callback) engine->protect([&] { callback(event); });
}

// Each callback is protected on its own, so `onComplete` still runs when the one before it throws.
// `Http::request` relies on that to fill its outcome.
void report(const auto& params, const HttpEvent& event) {
    call(event.isError ? params.onError : params.onSuccess, event);
    call(params.onComplete, event);
}

bool isCached(const DownloadParams& params) {
    if (!params.cache || !fileSystem->exists(params.path, params.dir)) return false;
    echo("found cache: {}", params.path);
    const double written = fileSystem->modificationTime(params.path, params.dir).value_or(0);
    // A file written at 1000 with an `expire` of 60 serves until just before 1060. An unknown time
    // counts as 0.
    if (params.expire <= 0 || written + params.expire > phone->clock.now()) return true;
    echo("cache expire: {}", params.path);
    return false;
}

bool store(const DownloadParams& params, const std::string& content) {
    // For "a/b/c.png" this makes "a/b"; a name without a slash needs no folder.
    if (const auto slash = params.path.rfind('/'); slash != std::string::npos)
        fileSystem->mkdir(params.path.substr(0, slash), params.dir);
    return fileSystem->save(content, params.path, params.dir);
}

} // namespace

const Json& HttpEvent::json() const {
    // Outlives every event, so the reference returned stays valid when nothing was decoded.
    static const Json kNull;
    return decoded ? *decoded : kNull;
}

void httpRequest(RequestParams params) {
    echo("request...");
    // Runs before anything is derived from `params`, so its changes count. It is called through a
    // copy, because it may overwrite `params.onBefore` itself.
    if (const auto onBefore = params.onBefore) onBefore(params);
    const double timeout = timeoutMs(params.timeout);
    const auto request = prepare(params.method, params.url, params.data, timeout);
    // With the default time-out of 10000 this is 5000.
    const double slowMs = params.timeoutSlow.value_or(std::floor(timeout / 2));
    const Timer slow = params.onSlow ? engine->timers.start(slowMs, params.onSlow) : Timer();
    // Stays empty until the timer below has sent the request, and also when the phone turns out to
    // be offline.
    http->lastRequest.reset();

    engine->timers.start(1, [params = std::move(params), request, slow] {
        const Network::Status status = phone->network.status();
        // Captures by value, since the reply comes after this timer's function is gone.
        const auto onReply = [=](const Network::Response& reply) {
            slow.cancel();
            HttpEvent event = eventFor(params.url, status, reply);
            event.response = reply.body;
            if (params.json && !event.isError) decodeBody(event);
            report(params, event);
        };
        if (!status.isConnected && !isLocal(params.url)) return onReply({.isError = true});
        http->lastRequest = {http->send(request, onReply), request};
    });
}

std::optional<Http::SentRequest> getLastHttpRequestInfo() { return http->lastRequest; }

Http& Http::request(RequestParams params) {
    // The outcome is filled before the caller's own `onComplete`, which therefore finds `event` up
    // to date; `onError` and `onSuccess` have run earlier.
    params.onComplete = [this, outcome = begin(), onComplete = params.onComplete](const HttpEvent& result) {
        complete(outcome, result);
        call(onComplete, result);
    };
    httpRequest(std::move(params));
    return *this;
}

Http& Http::download(DownloadParams params) {
    const auto finish = [this, params, outcome = begin()](HttpEvent result, const std::string& url) {
        result.url = url;
        result.dir = params.dir;
        result.path = params.path;
        // Set before the callbacks run, so that they can read it.
        event = result;
        report(params, result);
        complete(outcome, result);
    };
    if (isCached(params)) {
        finish({.code = SUCCESS, .isError = false, .cached = true}, params.url);
        return *this;
    }

    echo("download: {}", params.path);
    const auto request = prepare(params.method, params.url, params.data, params.timeout);
    engine->timers.start(1, [=, this] {
        const auto onReply = [=, status = phone->network.status()](const Network::Response& reply) {
            HttpEvent result = eventFor(params.url, status, reply);
            // The reply is stored only if it succeeded, and a failed save makes the whole download
            // an error.
            setSucceeded(result, !result.isError && store(params, reply.body));
            finish(result, request.url);
        };
        // A path that leads out of its directory fails here, before anything is sent.
        if (!fileSystem->getPath(params.path, params.dir)) return onReply({.isError = true});
        send(request, onReply);
    });
    return *this;
}

HttpEvent Http::listen() {
    // A copy, because another operation begun during the wait replaces `latest`. It is null when
    // nothing was ever begun, and the current `event` is returned then.
    const Outcome outcome = latest;
    if (!outcome) return event;
    _WAIT([&] { return !outcome->has_value(); });
    // Other replies may have come in the same frame; `event` is the caller's until its next wait.
    return event = **outcome;
}

void Http::cancel(Handle handle) {
    const auto transfer = transfers.find(handle);
    if (transfer == transfers.end()) return;
    phone->network.cancel(transfer->second.id);
    // The handler stays filed until the timer fires. Whichever delivery comes first takes it out,
    // so cancelling twice still answers once.
    engine->timers.start(1, [this, handle] { deliver(handle, {.isError = true}); });
}

void Http::cancelAll() {
    // The map is emptied first, so a delivery that comes later finds no handler. Outcomes stay
    // unfilled, and a task in `listen` would wait on.
    for (const auto& [handle, transfer] : std::exchange(transfers, {})) phone->network.cancel(transfer.id);
    isWaiting = false;
}

Http::Outcome Http::begin() {
    isWaiting = true;
    return latest = std::make_shared<std::optional<HttpEvent>>();
}

void Http::complete(const Outcome& outcome, const HttpEvent& result) {
    *outcome = event = result;
    isWaiting = false;
}

Http::Handle Http::send(const Network::Request& request, OnReply onReply) {
    const Handle handle = ++lastHandle;
    // The handler is filed only after this call returns, so the network must not answer inside it.
    const auto id = phone->network.send(request, [this, handle](const auto& response) { deliver(handle, response); });
    transfers[handle] = {id, std::move(onReply)};
    return handle;
}

void Http::deliver(Handle handle, const Network::Response& response) {
    // `extract` removes the entry before the handler runs, which leaves the handler free to send
    // or cancel.
    if (const auto transfer = transfers.extract(handle)) transfer.mapped().onReply(response);
}

} // namespace vemdrel
