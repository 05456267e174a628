// The parts of the test phone: a clock that can be set, files dated by it, a network that repeats, a device that notes.
#pragma once

#include "platform/clock.hpp"
#include "platform/desktop/curlNetwork.hpp"
#include "platform/desktop/diskFiles.hpp"
#include "platform/device.hpp"

#include <vector>

namespace vemdrel {

/// Lives in UTC, so that dates are the same on every machine.
class VirtualClock : public WallClock {
public:
    explicit VirtualClock(double unixSeconds) : start(unixSeconds) {}

    double now() const override;
    int localDate() const override;

    void set(double unixSeconds) { start = unixSeconds, passed = 0; }
    /// Either way.
    void advance(double seconds) { passed += seconds; }

private:
    double start;
    /// Kept apart, since a frame's worth added to a date loses digits.
    double passed = 0;
};

/// Real files whose modification times follow the virtual clock.
class TestFiles : public DiskFiles {
public:
    TestFiles(std::string resourceDirectory, const std::string& dataDirectory, const WallClock& clock)
        : DiskFiles(std::move(resourceDirectory), dataDirectory), clock(clock) {}

    bool write(const std::string& path, std::string_view data) override;

private:
    const WallClock& clock;
};

/// Carries out real requests between two frames, one by one in the order sent, so that a run repeats exactly.
class TestNetwork : public Network {
public:
    /// While set, every request fails, loopback included.
    bool isOffline = false;
    bool isMobile = false;
    /// Milliseconds of virtual time until a reply. A request with a shorter time-out fails when that is over.
    double latency = 0;
    /// Asked first: what it answers never reaches a server.
    std::function<std::optional<Response>(const Request&)> intercept;
    /// Every request so far.
    std::vector<Request> sent;

    RequestId send(Request request, std::function<void(const Response&)> onReply) override;
    void cancel(RequestId id) override { pending.extract(id); }
    Status status() const override { return {.isConnected = !isOffline, .isMobile = isMobile}; }

    bool isIdle() const { return pending.empty(); }
    /// Answers the requests that are due. Those sent by a reply wait for the next call.
    void deliver();
    /// What the server really answers, for an `intercept` that wants to alter it.
    Response fetch(const Request& request);

private:
    struct Exchange {
        Request request;
        std::function<void(const Response&)> onReply;
        double dueTime;
        bool timesOut;
    };
    Response perform(const Request& request);

    RequestId lastId = 0;
    std::map<RequestId, Exchange> pending;
    CurlNetwork wire;
};

class RecordingDevice : public Device {
public:
    explicit RecordingDevice(DeviceInfo facts) : facts(std::move(facts)) {}

    DeviceInfo facts;
    int vibrations = 0;
    bool isIdleTimerEnabled = true;
    std::string clipboard;
    /// Those asked for, whether or not they opened. As on the desktop, only web addresses do.
    std::vector<std::string> urls;
    std::vector<StoreIds> storePages;
    std::vector<Mail> mails;
    int exitRequests = 0;

    const DeviceInfo& info() const override { return facts; }
    void vibrate() override { ++vibrations; }
    void setIdleTimer(bool isEnabled) override { isIdleTimerEnabled = isEnabled; }
    void copyToClipboard(const std::string& text) override { clipboard = text; }
    bool openUrl(const std::string& url) override;
    void showStorePage(const StoreIds& ids) override { storePages.push_back(ids); }
    void composeMail(const Mail& mail) override { mails.push_back(mail); }
    void requestExit() override { ++exitRequests; }
};

} // namespace vemdrel
