/*
 * Sends the game's HTTP client against a real server on this machine and checks results,
 * callbacks, forms, time-outs and cached downloads. The constructor binds a free port and serves
 * from a thread of its own, while await() runs the game's frames until the client has its answer.
 * The network object records what was sent, so a test can also prove that nothing left. Time in
 * the game is virtual, and latency is set on that network and not on the server.
 */
#include "frameworkFixture.hpp"
#include "lib/json.hpp"

#include <httplib.h>

#include <future>

namespace vemdrel {
namespace {

/// A real server on a free loopback port.
struct Requests : FrameworkFixture {
    httplib::Server server;
    // Holds back the replies to /stall until the test is over.
    std::promise<void> testOver;
    std::thread serving;
    std::string host;

    Requests() {
        using httplib::Request, httplib::Response;
        server.Get("/text", [](const Request&, Response& reply) { reply.set_content("hello", "text/plain"); });
        const auto echoForm = [](const Request& request, Response& reply) {
            reply.set_content(
                Json{{"a", request.get_param_value("a")}, {"b", request.get_param_value("b[]", 1)}}.dump(),
                "application/json");
        };
        server.Get("/form", echoForm).Post("/form", echoForm);
        server.Get("/json", [](const Request&, Response& reply) { reply.set_content("[1]", "application/json"); });
        server.Get("/stall", [over = testOver.get_future().share()](const Request&, Response&) { over.wait(); });
        server.Get("/drop", [](const Request&, Response& reply) {
            // Promises 100 bytes, sends 4 and gives up, so the client sees a reply that breaks off
            // in the middle.
            reply.set_content_provider(100, "image/png", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        // Limits each connection to one request.
        server.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known and the address can be
        // built here.
        host = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Requests() override {
        // Must come before the join. A handler still waiting in /stall would otherwise keep the
        // server thread from ending.
        testOver.set_value();
        server.stop();
        serving.join();
    }

    // Runs frames until the client stops waiting and returns a copy of its event, which a later
    // request cannot change.
    HttpEvent await(Http& client) {
        EXPECT_TRUE(runUntil([&] { return !client.isWaiting; }));
        return client.event;
    }
};

TEST_F(Requests, OnlyAWholeReplyOfStatus200Succeeds) {
    // The test phone's network times out in virtual time only; this one does in real time.
    network.intercept = [](const Network::Request& request) {
        CurlNetwork wire;
        std::optional<Network::Response> reply;
        wire.send(request, [&](const Network::Response& response) { reply = response; });
        // Polls once before it blocks, and blocks only while there is no reply. The game's frame
        // stands still meanwhile.
        for (wire.poll(); !reply; wire.poll()) wire.awaitActivity();
        return reply;
    };
    const struct {
        std::string path;
        bool json;
        ResultCode code;
    } cases[] = {{"text", false, SUCCESS},  {"json", true, SUCCESS}, {"text", true, ERROR},
                 {"missing", false, ERROR}, {"drop", false, ERROR},  {"stall", false, ERROR}};
    // Status 200 is not enough: plain text fails when JSON was asked for, and so does a body that
    // breaks off.
    for (const auto& [path, json, code] : cases) {
        std::string calls;
        const HttpEvent event = await(http->request({.url = host + path,
                                                     .timeout = path == "stall" ? 0.1 : 10,
                                                     .json = json,
                                                     .onError = [&](auto&) { calls += "error "; },
                                                     .onSuccess = [&](auto&) { calls += "success "; },
                                                     .onComplete = [&](auto&) { calls += "complete"; }}));
        EXPECT_EQ(event.code, code) << path;
        // Exactly one of the two outcome callbacks runs, and onComplete follows it either way.
        EXPECT_EQ(calls, code == SUCCESS ? "success complete" : "error complete") << path;
        EXPECT_TRUE(event.isConnected);
        EXPECT_EQ(event.status == 404, path == "missing");
    }
}

TEST_F(Requests, AFormReachesTheServerAsQueryOrBody) {
    const Form form{{"a", "x y&é\n"}, {"b", std::vector<std::string>{"1", "2"}}, {"gold", 12000000000.0}};
    // A line feed is sent as CR LF, a list repeats its name with brackets, and a large whole
    // number is written without exponent or decimals.
    EXPECT_EQ(form.text, "a=x+y%26%C3%A9%0D%0A&b[]=1&b[]=2&gold=12000000000");
    // Decoding turns CR LF back into a line feed and leaves an incomplete escape as it is.
    EXPECT_EQ(urldecode("x+y%26%C3%A9%0D%0A%4"), "x y&é\n%4");
    for (const char* method : {"get", "post"}) {
        const HttpEvent event =
            await(http->request({.url = host + "form", .method = method, .data = form, .json = true}));
        EXPECT_EQ(event.json(), (Json{{"a", "x y&é\r\n"}, {"b", "2"}})) << method;
    }
    // The first request was the GET, whose form travels in the address and leaves the body empty.
    // The POST keeps its address bare.
    EXPECT_EQ(network.sent[0].body, "");
    EXPECT_EQ(network.sent[1].url, host + "form");
}

TEST_F(Requests, OfflineSendsNothingExceptToThisMachine) {
    network.isOffline = true;
    const HttpEvent event = await(http->request({.url = "http://example.com/", .onSlow = [] { ADD_FAILURE(); }}));
    EXPECT_TRUE(event.isError);
    EXPECT_FALSE(event.isConnected);
    EXPECT_TRUE(network.sent.empty());
    // Long enough for a late onSlow to show itself, although the request has already failed.
    run(6000);
    // The loopback address is still reached while the phone is offline, so this is the one request
    // recorded.
    await(http->request({.url = host + "text"}));
    EXPECT_EQ(network.sent.size(), 1U);
}

TEST_F(Requests, SlowIsHalfTheTimeOutInEitherUnit) {
    network.latency = 2000;
    // 3000 is taken as milliseconds and 3.0 as seconds, so both turn slow after 1.5 seconds,
    // before the reply at 2. With 30 seconds the limit is 15, and the reply comes first.
    for (const auto& [timeout, isSlow] : {std::pair{3000.0, true}, {3.0, true}, {30.0, false}}) {
        bool wasSlow = false;
        await(http->request({.url = host + "text", .timeout = timeout, .onSlow = [&] { wasSlow = true; }}));
        EXPECT_EQ(wasSlow, isSlow) << timeout;
    }
}

TEST_F(Requests, OverlappingCallersEachGetTheirOwnReply) {
    std::map<std::string, int> statuses;
    // Both tasks use the same client at the same time, so listen() must return the reply to its
    // own request and not the latest one.
    for (const std::string path : {"text", "missing"})
        _SYNC([&, path] { statuses[path] = http->request({.url = host + path}).listen().status; });
    run(200);
    EXPECT_EQ(statuses, (std::map<std::string, int>{{"text", 200}, {"missing", 404}}));
}

TEST_F(Requests, ACancelledRequestFailsRatherThanHangs) {
    network.latency = 5000;
    http->request({.url = host + "text"});
    // Lets the request get under way before it is cancelled.
    step();
    http->cancel(getLastHttpRequestInfo()->handle);
    EXPECT_TRUE(await(*http).isError);
    // The clock shows that the wait ended with the cancellation and not with the latency of 5000.
    EXPECT_LT(engine->now(), 100);
}

TEST_F(Requests, AFailedDownloadLeavesNoFile) {
    // In the second case some bytes do arrive, and they must not remain as a file either.
    for (const char* path : {"missing", "drop"}) {
        EXPECT_EQ(await(http->download({.url = host + path, .path = "logo.png"})).code, ERROR) << path;
        EXPECT_FALSE(fileSystem->exists("logo.png", Dir::tmp)) << path;
    }
    // The server would answer this one properly. It fails because the path climbs out of the
    // temporary directory towards the saved games.
    EXPECT_EQ(await(http->download({.url = host + "text", .path = "../doc/user.es"})).code, ERROR);
    EXPECT_FALSE(fileSystem->exists("user.es", Dir::doc));
}

TEST_F(Requests, ACachedDownloadServesInsideTheCallUntilItExpires) {
    const DownloadParams params{.url = host + "text", .path = "logos/a.png", .cache = true, .expire = 60};
    EXPECT_FALSE(await(http->download(params)).cached);
    EXPECT_EQ(fileSystem->load("logos/a.png", Dir::tmp), "hello");
    // There is no await() here: listen() is called outside any task, where it could not wait, so
    // the cached file has to be there at once.
    EXPECT_TRUE(http->download(params).listen().cached);
    // Twice the 60 seconds the copy may be used, so the next call has to fetch it again. That
    // makes two requests for three downloads.
    clock.advance(120);
    EXPECT_FALSE(await(http->download(params)).cached);
    EXPECT_EQ(network.sent.size(), 2U);
}

} // namespace
} // namespace vemdrel
