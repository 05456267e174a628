/*
 * Gives the test phone dates, file times and network replies that follow the test's own time.
 * Sending a request only queues it with a due time; a later delivery answers those that are due,
 * from the intercept or by a real request that blocks until it is done. Due times are measured on
 * the engine's clock and file times on the virtual one.
 */
#include "tests/support/phoneParts.hpp"

#include "engine/engine.hpp"

#include <ctime>
#include <utime.h>

namespace vemdrel {

// Sixty frames add up to a hair less than a second.
double VirtualClock::now() const { return std::floor(start + passed + 1e-5); }

int VirtualClock::localDate() const {
    const auto time = static_cast<std::time_t>(now());
    // The struct counts years from 1900 and months from 0, so 123, 10 and 14 become 20231114.
    std::tm date{};
    gmtime_r(&time, &date);
    return (date.tm_year + 1900) * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday;
}

bool TestFiles::write(const std::string& path, std::string_view data) {
    const auto now = static_cast<std::time_t>(clock.now());
    const utimbuf times{.actime = now, .modtime = now};
    // The file is dated only once it is written, and failing at either step returns false.
    return DiskFiles::write(path, data) && utime(path.c_str(), &times) == 0;
}

Network::RequestId TestNetwork::send(Request request, std::function<void(const Response&)> onReply) {
    // Copied here, before the request is moved into the queue below.
    sent.push_back(request);
    const double timeout = request.timeoutSeconds * 1000;
    // Due at whichever comes first. With a latency of 3000 and a time-out of 2 seconds, it falls
    // due after 2000, marked as timed out.
    const double dueTime = engine->now() + std::min(latency, timeout);
    pending.emplace(++lastId, Exchange{std::move(request), std::move(onReply), dueTime, latency > timeout});
    return lastId;
}

void TestNetwork::deliver() {
    // Ids are gathered first because a reply may send or cancel requests and so change the map
    // during the loop.
    std::vector<RequestId> due;
    for (const auto& [id, exchange] : pending)
        if (exchange.dueTime <= engine->now()) due.push_back(id);

    for (const RequestId id : due) {
        // Taken out before its reply runs; it is already gone if an earlier reply in this round
        // cancelled it.
        const auto entry = pending.extract(id);
        if (!entry) continue;
        const Exchange& exchange = entry.mapped();
        const Response response =
            isOffline || exchange.timesOut ? Response{.isError = true} : perform(exchange.request);
        if (exchange.onReply) engine->protect([&] { exchange.onReply(response); });
    }
}

Network::Response TestNetwork::perform(const Request& request) {
    const std::optional<Response> response = intercept ? intercept(request) : std::nullopt;
    return response ? *response : fetch(request);
}

Network::Response TestNetwork::fetch(const Request& request) {
    std::optional<Response> response;
    // The game's time-outs are in virtual time; a busy machine must not set them off.
    Request patient = request;
    patient.timeoutSeconds = std::max(request.timeoutSeconds, 30.0);
    wire.send(patient, [&](const Response& reply) { response = reply; });
    // Must not return before the reply, since the callback writes to a local variable.
    for (wire.poll(); !response; wire.poll()) wire.awaitActivity();
    return *response;
}

bool RecordingDevice::openUrl(const std::string& url) {
    urls.push_back(url);
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace vemdrel
