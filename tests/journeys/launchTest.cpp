// From the launch picture to the first scene: the loading scene, its two walls, and the intro.
#include "journey.hpp"

#include "lib/storyboardEx.hpp"
#include "src/_APP/_APP.hpp"

namespace vemdrel {
namespace {

using namespace testing;

// Steers what the network answers and counts what the game asked for; the tests then judge a
// launch by the scene it ends in, the stored player and the recorded requests.
class Launch : public Journey {
protected:
    // Copies both arguments into the closure, which outlives this call. A request whose URL
    // contains `urlPart` gets the response, and any other yields `nullopt`. There is one
    // intercept, so a second call replaces the first.
    void serve(const std::string& urlPart, const Network::Response& response) {
        handset().network.intercept = [urlPart, response](const Network::Request& request) {
            return request.url.find(urlPart) == std::string::npos ? std::nullopt : std::optional(response);
        };
    }

    // Compares the whole URL, so only requests sent to exactly the code server's address count.
    auto codeRequests() {
        return std::ranges::count(handset().network.sent, _APP->url.codeServer, &Network::Request::url);
    }

    void tapTheSky() {
        scene("intro");
        tapAt(0, 150);
    }
};

// The rows cover a newer version as text, a number that is not newer, a value that is no version,
// and a body that is not JSON; only the first may wall the player in. The 9 under "i" in the
// second row must not affect Android, and the last row shows that iOS ignores even a higher
// number.
TEST_F(Launch, OnlyAndroidIsWalledInByANewerVersion) {
    const struct {
        DeviceKind device;
        std::string published;
        bool isWalled;
    } cases[] = {
        {DeviceKind::android, R"({"a": "1.4", "i": 0})", true}, {DeviceKind::android, R"({"a": 1.35, "i": 9})", false},
        {DeviceKind::android, R"({"a": "soon"})", false},       {DeviceKind::android, "<html>", false},
        {DeviceKind::ios, R"({"a": 9, "i": 9})", false},
    };
    for (const auto& [device, published, isWalled] : cases) {
        launch({.device = device});
        serve("checkVersion", {.status = 200, .body = published});
        // Waits for either outcome, so that a wrong one fails at the comparison below, with the
        // published body in the message, and not as a timeout.
        waitFor("the wall or the intro", [this] { return shows("Install now") || top() == "intro"; });
        EXPECT_EQ(top(), isWalled ? "loading" : "intro") << published;
    }
}

// The simulator row leaves the settings alone and still expects 0, so the device kind counts by
// itself; the two `null` rows show that a phone without the configuration stays silent too.
TEST_F(Launch, OnlyAPhoneWithTheSocialNetworkConfiguredAnnouncesTheInstall) {
    const struct {
        DeviceKind device;
        std::string settings;
        int installs;
    } cases[] = {
        {DeviceKind::android, "", 1},
        {DeviceKind::android, R"({"facebook": null})", 0},
        {DeviceKind::ios, R"({"facebook": null})", 0},
        {DeviceKind::simulator, "", 0},
    };
    for (const auto& [device, settings, installs] : cases) {
        launch({.device = device, .settings = settings});
        scene("intro");
        EXPECT_EQ(handset().standIns.social.installs, installs) << settings;
    }
}

// Lowering the game's own version to 1.2 brings up the wall without a canned reply. Back is
// pressed twice: during loading it must do nothing, and once the wall is up it asks to exit. No
// player may have been stored by then.
TEST_F(Launch, UpdateWallLeadsOnlyToTheStoreOrOut) {
    launch({.settings = R"({"version": "1.2"})"});
    scene("loading");
    back();
    EXPECT_EQ(handset().device.exitRequests, 0);

    tap("Install now");
    wait(5000);
    EXPECT_THAT(handset().device.storePages, SizeIs(1));
    EXPECT_TRUE(sees("An update is available!"));
    back();
    EXPECT_EQ(handset().device.exitRequests, 1);
    EXPECT_TRUE(stored("user.es").is_null());
}

TEST_F(Launch, StoredPlayerWithoutACodeIsStoppedUntilTheServerAnswers) {
    launch({.user = R"({"gem": 7})"});
    const Json before = stored("user.es");
    // The status is 200 but the body is empty, so success has to depend on a code having arrived
    // and not on the status alone.
    serve("code/", {.status = 200, .body = ""});
    until("please try again later");
    tap("OK");
    wait(100);
    back();
    // Counts both ways out together: the alert's button and the back key.
    EXPECT_EQ(handset().device.exitRequests, 2);
    EXPECT_EQ(stored("user.es"), before);

    // The next start gets its code, and the 7 gems from before the failure must still be there.
    restart();
    scene("intro");
    EXPECT_NE(stored("user.es")["code"], "");
    EXPECT_EQ(stored("user.es")["login"], "guest");
    EXPECT_EQ(stored("user.es")["gem"], 7);
}

TEST_F(Launch, ReturningPlayerReachesTheHubEvenOffLine) {
    launch({.user = R"({"code": "A1", "login": "guest", "fbid": "77", "tutor": [1, 1, 1, 1, 1, 1]})",
            .device = DeviceKind::ios});
    offline();
    scene("home");
    // The record was launched as "guest" but carries an `fbid`, and the stored login has to follow
    // the latter even without a connection.
    EXPECT_EQ(stored("user.es")["login"], "fb");
    EXPECT_EQ(handset().standIns.statistics.setup.value().gameKey, _APP->gameanalytics.ios.game_key);
    EXPECT_THAT(storyboard->loadedIds(), AllOf(IsSupersetOf(_APP->preloadScene), Not(Contains("src.loading"))));
}

TEST_F(Launch, HiddenButtonsDoNotReactAndAFailedGuestStartCanBeTriedAgain) {
    launch();
    scene("intro");
    EXPECT_EQ(codeRequests(), 0);
    back();
    EXPECT_EQ(handset().device.exitRequests, 1);
    // Where the guest button is about to appear.
    tapAt(0, 20);
    // Gives a button that reacted too early the time to send its request; without the wait the
    // zero below would prove little.
    wait(3000);
    EXPECT_EQ(codeRequests(), 0);
    EXPECT_FALSE(sees("So train yourself"));

    offline();
    tap("Play as Guest");
    until("Unable to connect to the server");
    tap("OK");
    // A failed start must leave the login empty, so that the same button works again once the
    // connection is back.
    EXPECT_EQ(stored("user.es")["login"], "");

    online();
    tap("Play as Guest");
    scene("room");
    EXPECT_EQ(stored("user.es")["login"], "guest");
    EXPECT_NE(stored("user.es")["code"], "");
}

// Being offline proves that the stored code is enough, and the unchanged "A1" that it was not
// replaced.
TEST_F(Launch, GuestWhoHasACodeStartsWithoutTheServer) {
    launch({.user = R"({"code": "A1"})"});
    offline();
    tapTheSky();
    tap("Play as Guest");
    scene("room");
    EXPECT_EQ(stored("user.es")["code"], "A1");
}

TEST_F(Launch, FirstRunLeadsThroughTheTutorialMatchToAHundredGold) {
    launch();
    tapTheSky();
    tap("Play as Guest");
    // Each coach mark takes a tap of its own, and the room has to be reached again before the
    // next.
    for (int coachMark = 0; coachMark < 4; ++coachMark) {
        scene("room");
        tapAt(0, 150);
    }
    for (int round = 0; round < 4; ++round) answer(Answer::right);

    until("The loser pays the prize");
    scene("report");
    tapAt(0, -150);
    // Waits for the sixth tutorial flag in the stored file, because the restart below reads that
    // file and must lead to the hub.
    waitFor("the last coach mark to be done", [this] { return stored("user.es")["tutor"][5] == 1; });
    EXPECT_TRUE(sees("You Win"));
    const Json user = stored("user.es");
    // Gold is stored as text, unlike the win and answer counts, so it is compared with a string.
    EXPECT_EQ(user["gold"], "100");
    EXPECT_EQ(user["win"], 1);
    EXPECT_EQ(user["correct"], 4);

    restart();
    scene("home");
}

} // namespace
} // namespace vemdrel
