/*
 * Runs HTTP requests side by side on one libcurl multi handle, driven from the caller's own
 * thread. Sending creates a Transfer that registers itself with the handle; polling lets libcurl
 * work, marks what has ended and then hands out the replies one by one. Callbacks therefore run
 * inside poll and not inside send, even for a request that could not be started. Cancelling or
 * destroying the network drops callbacks without calling them.
 */
#include "platform/desktop/curlNetwork.hpp"

#include "engine/engine.hpp"

#include <curl/curl.h>

namespace vemdrel {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr const char* kLoopback = "localhost,127.0.0.0/8,::1";

// libcurl passes 1 as the second argument, so size counts bytes. Taking fewer than offered makes
// libcurl abort the transfer, and finish then reports an error instead of a shortened body.
std::size_t appendToBody(char* data, std::size_t, std::size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + size > CurlNetwork::kMaxReplyBytes) return 0;
    body.append(data, size);
    return size;
}

/// Setting the list replaces the user's own, so theirs is carried over.
std::string hostsWithoutProxy() {
    // The first variable that is not empty wins. A lone "*" is passed on as it is, because libcurl
    // reads it as every host only when it stands alone.
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        const char* hosts = std::getenv(name);
        if (!hosts || !*hosts) continue;
        return std::string_view(hosts) == "*" ? hosts : std::string(kLoopback) + "," + hosts;
    }
    return kLoopback;
}

void configure(CURL* easy, const Network::Request& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that began encrypted must not be redirected to plain HTTP.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Vemdrel");
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // An idle connection would keep one of the server's threads waiting, and the game's exit with it.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // To libcurl a time-out of 0 means none.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::lround(std::clamp(request.timeoutSeconds, 0.001, 3600.0) * 1000));

    if (request.method == "GET") return;
    // The size must be set before the copy, or libcurl would measure the body up to its first zero
    // byte. Setting a body also makes the request a POST, so other methods then replace just the
    // verb.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

} // namespace

// libcurl keeps pointers to this object and to its response body, so it must stay at one address
// while it is registered.
struct CurlNetwork::Transfer {
    Transfer(CURLM* multi, const Request& request, std::function<void(const Response&)> onReply)
        : multi(multi), onReply(std::move(onReply)) {
        configure(easy, request);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) finish(CURLE_FAILED_INIT);
    }

    ~Transfer() {
        // The handle has to leave the multi handle before it is freed; this also breaks off a
        // transfer under way.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // A failure discards the status and any partial body. A reply such as 404 is no failure
        // here: it arrives with its status and body.
        if (result != CURLE_OK) response = {.isError = true};
        isFinished = true;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::function<void(const Response&)> onReply;
    Response response;
    bool isFinished = false;
};

CurlNetwork::CurlNetwork() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

CurlNetwork::~CurlNetwork() {
    // The map is emptied before the transfers die, so a cancel from a dying callback finds
    // nothing. They must die before the multi handle that they detach from.
    std::exchange(transfers, {}).clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

Network::RequestId CurlNetwork::send(Request request, std::function<void(const Response&)> onReply) {
    transfers[++lastId] = std::make_unique<Transfer>(multi, request, std::move(onReply));
    return lastId;
}

// The transfer leaves the map before it dies: what its callback owns may cancel another.
void CurlNetwork::cancel(RequestId id) { transfers.extract(id); }

void CurlNetwork::poll() {
    if (transfers.empty()) return;
    collectFinished();
    // A reply may send or cancel requests, so the search starts afresh after each.
    const auto isFinished = [](const auto& entry) { return entry.second->isFinished; };
    for (auto next = std::ranges::find_if(transfers, isFinished); next != transfers.end();
         next = std::ranges::find_if(transfers, isFinished)) {
        // Out of the map but still owned here, the transfer outlives its callback even if that
        // cancels its own id.
        const auto transfer = std::move(transfers.extract(next).mapped());
        if (transfer->onReply) engine->protect([&] { transfer->onReply(transfer->response); });
    }
}

void CurlNetwork::collectFinished() {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->finish(message->data.result);
    }
}

// Returns after 100 ms at the latest, even when nothing has happened, so a caller that needs a
// result must repeat it together with poll.
void CurlNetwork::awaitActivity() { curl_multi_poll(multi, nullptr, 0, 100, nullptr); }

} // namespace vemdrel
