/*
 * Runs `CurlNetwork` against a real HTTP server on the loopback interface. The server has a thread
 * of its own, while requests are sent and their replies handled on the test's thread. `fetch`
 * turns the callback interface into a plain call by polling until the reply is there. The last
 * test uses the test phone's network instead, where replies come with the frames of virtual time.
 */
#include "tests/support/testPhone.hpp"

#include <gmock/gmock.h>
#include <httplib.h>

namespace vemdrel {
namespace {

using testing::ElementsAre;

class DesktopNetwork : public testing::Test {
protected:
    DesktopNetwork() {
        using httplib::Request, httplib::Response;
        host.Post("/echo", [](const Request& in, Response& out) { out.set_content(in.body, "text/plain"); });
        host.Get("/moved", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        host.Get("/hello", [](const Request&, Response& out) { out.set_content("hello", "text/plain"); });
        // One byte over the limit, so the smallest reply that must be refused.
        host.Get("/huge", [](const Request&, Response& out) {
            out.set_content(std::string(CurlNetwork::kMaxReplyBytes + 1, 'x'), "application/octet-stream");
        });
        // The system picks a free port, which is known before the thread starts.
        address = "http://127.0.0.1:" + std::to_string(host.bind_to_any_port("127.0.0.1"));
        // The loop below holds the test back until the server is running.
        serving = std::thread([this] { host.listen_after_bind(); });
        while (!host.is_running()) std::this_thread::yield();
    }

    ~DesktopNetwork() override {
        // `stop` makes `listen_after_bind` return and so ends the thread; joining first would wait
        // forever.
        host.stop();
        serving.join();
    }

    Network::Response fetch(const Network::Request& request) {
        std::optional<Network::Response> reply;
        wire.send(request, [&](const Network::Response& response) { reply = response; });
        // `send` must not answer from within itself, so no reply may exist before the first
        // `poll`.
        EXPECT_FALSE(reply);
        // Has no time limit: a request that is never answered would hang the test.
        for (wire.poll(); !reply; wire.poll()) wire.awaitActivity();
        return *reply;
    }

    Network::Request echo(const std::string& body) {
        return {.method = "POST", .url = address + "/echo", .body = body};
    }

    TestPhone handset;
    CurlNetwork wire;
    httplib::Server host;
    std::thread serving;
    std::string address;
};

TEST_F(DesktopNetwork, CarriesBodiesWholeAndTakesAnyStatusAsAnAnswer) {
    // The length is given because the text holds a zero byte, where a plain literal would be cut
    // to "a=1".
    const std::string binary("a=1\0\xFF", 5);
    EXPECT_EQ(fetch(echo(binary)).body, binary);
    EXPECT_EQ(fetch({.url = address + "/moved?to=/hello"}).body, "hello");

    const auto missing = fetch({.url = address + "/nothing"});
    EXPECT_FALSE(missing.isError);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(DesktopNetwork, RefusesOtherProtocolsDeadHostsAndEndlessReplies) {
    const std::string file = handset.dataDirectory + "/secret";
    ASSERT_TRUE(writeWholeFile(file, "secret"));
    // A `file:` address is refused both directly and as the target of a redirect, although the
    // file exists. The case with port 1 relies on nothing listening there.
    for (const std::string& url : {"file://" + file, address + "/moved?to=file://" + file, address + "/huge",
                                   std::string("http://127.0.0.1:1/"), std::string()}) {
        const auto reply = fetch({.url = url});
        EXPECT_TRUE(reply.isError) << url;
        EXPECT_EQ(reply.body.size(), 0U) << url;
    }
}

TEST_F(DesktopNetwork, LoopbackGoesPastTheProxy) {
    // This proxy is dead, so the request can succeed only by going around it. The variable holds
    // for the whole process and is therefore removed afterwards.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    EXPECT_EQ(fetch({.url = address + "/hello"}).body, "hello");
    unsetenv("http_proxy");
}

TEST_F(DesktopNetwork, CancelledRequestIsNeverAnsweredAndAThrowingReplyIsReported) {
    wire.cancel(wire.send(echo("dropped"), [](const Network::Response&) { ADD_FAILURE(); }));
    // The exception must not escape from `poll`, but turn up in the phone's list of errors.
    wire.send(echo("kept"), [](const Network::Response& reply) { throw std::runtime_error(reply.body); });
    for (wire.poll(); handset.errors.empty(); wire.poll()) wire.awaitActivity();
    EXPECT_THAT(handset.errors, ElementsAre("kept"));
}

TEST_F(DesktopNetwork, OnVirtualTimeRepliesComeInTheNextFrameInTheOrderSent) {
    std::vector<std::string> replies;
    const auto note = [&](const Network::Response& reply) { replies.push_back(reply.isError ? "error" : reply.body); };
    for (const char* body : {"1", "2", "3"}) handset.network.send(echo(body), note);
    handset.step();
    EXPECT_THAT(replies, ElementsAre("1", "2", "3"));

    // An offline request is not dropped: it too is answered in the next frame, as an error.
    handset.network.isOffline = true;
    handset.network.send(echo("4"), note);
    handset.step();
    EXPECT_EQ(replies.back(), "error");
}

} // namespace
} // namespace vemdrel
