/*
 * Plays two relay layers, MatchRelay and RoomRelay, against each other through one local relay
 * service on a test phone. A call on a layer starts an exchange, await runs the phone until that
 * layer stops waiting, and the outcome is read from the layer's event, its fields and the noted
 * event names. Asking for the notes empties them, so an expected list covers what happened since
 * the last time they were asked for. Some tests add further players, scenes or a local web server.
 */
#include "lib/framework.hpp"
#include "lib/json.hpp"
#include "lib/kelvoEx/log.hpp"
#include "lib/storyboardEx.hpp"
#include "platform/desktop/localRelayClient.hpp"
#include "server/server.hpp"
#include "src/_APP/_APP.hpp"
#include "src/match/rules.hpp"
#include "src/services/_RELAYNET.hpp"
#include "src/services/relay/relayScene.hpp"
#include "src/services/relaynet.hpp"
#include "tests/support/testPhone.hpp"

#include <gmock/gmock.h>

namespace vemdrel {
namespace {

using enum RelayEventName;
using testing::ElementsAre;
using testing::IsEmpty;
using Heard = std::vector<std::string>;

const std::string kApiKey(64, 'a');
const std::string kSecretKey(64, 'b');
const std::string kFriend = "1000000001";

/// One phone's layer, and a note of the events that it raises.
template <class Layer>
struct Player : private std::unique_ptr<LocalRelayClient>, Layer {
    // The client is the first base, so it exists before the layer that is given a reference to it
    // and is destroyed after that layer.
    explicit Player(LocalRelay& service) : unique_ptr(std::make_unique<LocalRelayClient>(service)), Layer(*get()) {
        this->trigger.connect([this](RelayEventName name, const RelayEvent& record) {
            names.emplace_back(nameOf(name));
            last[name] = record;
        });
    }

    LocalRelayClient& line() { return *get(); }
    /// Since it was last asked.
    Heard heard() { return std::exchange(names, {}); }

    Heard names;
    // Holds the latest record of each event and is not emptied by heard(). Looking up an event
    // that never came yields a default record.
    std::map<RelayEventName, RelayEvent> last;
};

/// The host plays on one layer and the guest on the other, so that every exchange tries both.
class Relay : public testing::Test {
protected:
    // Runs while the members are still alive. A test that leaves an error on the device fails
    // here, even if its own expectations held.
    ~Relay() override {
        EXPECT_THAT(device.errors, IsEmpty());
        framework.shutDown();
    }

    // await returns as soon as one layer is done; this gives the other player's events time to
    // arrive too.
    void settle() { device.run(200); }

    // Returns at once if the layer is not waiting, with the code of its latest event. If the wait
    // outlasts 5000, the test fails but still goes on with that code.
    RelayCode await(const RelayLayer& layer) {
        EXPECT_TRUE(device.runUntil([&] { return !layer.isWaiting; }, 5000));
        return layer.event.code;
    }

    std::string meet() {
        host.initGame({.role = Role::host});
        guest.role = Role::guest;
        await(host.connect("ann"));
        await(guest.connect("bob"));
        await(host.createRoom("duel", "ann", 2, {{"c", "A"}}));
        // Copied, since the joins that follow overwrite the event.
        std::string room = host.event.roomid.value();
        // Creating a room does not seat its creator, so the host has to join as well.
        await(host.joinRoom(room));
        await(guest.joinRoom(room));
        settle();
        // Drops the notes of the meeting, so that a test's first list starts with its own actions.
        host.heard();
        guest.heard();
        return room;
    }

    void answerProfilesWith(const Json& profile) {
        // Captures by copy because the handler outlives this call. Requests without "fields=",
        // such as those for pictures, go on to the real fetch.
        device.network.intercept = [=](const Network::Request& request) -> std::optional<Network::Response> {
            if (request.url.find("fields=") == std::string::npos) return std::nullopt;
            return Network::Response{.status = 200, .body = profile.dump()};
        };
    }

    // The order of these members matters: the server takes its folder from the device, the
    // configuration takes the server's address, and the players take the relay service. They are
    // destroyed the other way round.
    TestPhone device;
    LogCapture log;
    server::Server hosts{
        {.dataDirectory = device.dataDirectory + "/server", .resourceDirectory = engine->resourceDirectory}};
    Framework framework{{.syncSecret = "123456", .seed = 1, .isSilent = true}};
    Provided<Config> app{_APP, buildConfig({{"hosts", {{"api", hosts.address()}}},
                                            {"Relaynet", {{"apikey", kApiKey}, {"secretkey", kSecretKey}}}})};
    Rules rules;
    LocalRelay service;
    Player<MatchRelay> host{service};
    Player<RoomRelay> guest{service};
};

TEST_F(Relay, TwoPlayersMeetInARoomAndSeeEachOtherLeave) {
    // Each listen() holds the sequence until its reply is in, so the room id from createRoom is
    // there when joinRoom reads it.
    host.initGame({.role = Role::host}).run([&] {
        host.connect("ann").listen();
        host.createRoom("duel", "ann", 2, {{"c", "B"}}).listen();
        host.joinRoom(host.event.roomid, [&](const RelayEvent&) { host.names.push_back("callback"); }).listen();
    });
    settle();
    // The caller's own callback runs after the news that a user joined, but before the layer's
    // onJoinRoomDone.
    EXPECT_THAT(host.heard(),
                ElementsAre("onConnectDone", "onCreateRoomDone", "onUserJoinedRoom", "callback", "onJoinRoomDone"));

    await(guest.connect("bob"));
    // The room was made with c set to "B", so asking for "A" finds none.
    EXPECT_EQ(await(guest.joinRoomWithProperties({{"c", "A"}})), RelayCode::RESOURCE_NOT_FOUND);
    EXPECT_EQ(await(guest.joinRoomWithProperties({{"c", "B"}})), RelayCode::SUCCESS);
    EXPECT_EQ(guest.roomid, host.roomid);
    EXPECT_EQ(guest.userStatus, Presence::join);
    EXPECT_EQ(host.rivalStatus, Presence::join);
    // The layer raises its own rival event ahead of the service's event that caused it.
    EXPECT_THAT(host.heard(), ElementsAre("onRivalJoinRoom", "onUserJoinedRoom"));
    await(guest.getLiveRoomInfo(*guest.roomid));
    EXPECT_THAT(guest.event.roomTable->users, ElementsAre("ann", "bob"));

    // Copied, since leaving clears the guest's room id.
    const std::string room = *guest.roomid;
    await(guest.leaveRoom(room));
    EXPECT_FALSE(guest.roomid);
    EXPECT_EQ(guest.userStatus, Presence::leave);
    EXPECT_EQ(host.rivalStatus, Presence::leave);
    EXPECT_THAT(host.heard(), ElementsAre("onRivalLeaveRoom", "onUserLeftRoom"));

    // The range of one to one user fits the room, where the host is now alone.
    guest.joinRoomInRange(1, 1, true);
    await(guest);
    guest.heard();
    // To the guest, a host who disconnects looks the same as one who leaves the room.
    await(host.disconnect());
    EXPECT_EQ(host.userStatus, Presence::leave);
    EXPECT_THAT(guest.heard(), ElementsAre("onRivalLeaveRoom", "onUserLeftRoom"));
}

TEST_F(Relay, OnlyTheShownSceneHearsEvents) {
    struct Lobby : Scene, RelayScene {
        void onConnectDone(const RelayEvent& record) override { codes.push_back(record.code); }
        std::vector<RelayCode> codes;
    };
    storyboard->setModules({sceneModule<Lobby>("src.lobby"), sceneModule<Scene>("src.other")});
    // The guest connects once under each scene. The lobby may record only the first result,
    // although it can still be fetched after the change.
    for (const char* scene : {"lobby", "other"}) {
        storyboard->gotoScene(scene);
        settle();
        await(guest.connect("bob"));
    }
    EXPECT_THAT(storyboard->getScene<Lobby>()->codes, ElementsAre(RelayCode::SUCCESS));
}

TEST_F(Relay, ALayerOpensOnThePhonesOwnClientAndHangsUpWhenTheAppExits) {
    // No client is passed in here, so the layer uses the phone's own, whose state is checked
    // below.
    const Provided<MatchRelay> layer{relaynet};
    EXPECT_EQ(await(relaynet->connect("ann")), RelayCode::SUCCESS);
    engine->exit();
    // Nothing runs after the exit, so the hang-up has begun but is not finished, and the layer
    // must not be left waiting for it.
    EXPECT_EQ(device.standIns.relayClient.state(), Multiplayer::State::disconnecting);
    EXPECT_FALSE(relaynet->isWaiting);
}

TEST_F(Relay, AFailedJoinIsNoJoin) {
    const std::string room = meet();
    // The third player has no room and the fourth sits in one of its own, so a failed join is
    // tried from both positions.
    Player<RoomRelay> third{service};
    Player<MatchRelay> fourth{service};
    await(third.connect("cy"));
    await(fourth.connect("di"));
    await(fourth.createRoom("corner", "di", 2, {}));
    const std::string corner = fourth.event.roomid.value();
    await(fourth.joinRoom(corner));

    EXPECT_EQ(await(third.joinRoom(room)), RelayCode::BAD_REQUEST) << "the room is full";
    // The event names the room that was asked for, while the layer's own room id stays empty.
    EXPECT_EQ(third.last[onJoinRoomDone].roomid, room);
    EXPECT_EQ(await(fourth.joinRoom(room)), RelayCode::BAD_REQUEST);
    EXPECT_FALSE(third.roomid);
    // A failed join must leave the status as it was: away for the third player, still seated for
    // the fourth.
    EXPECT_EQ(third.userStatus, Presence::leave);
    EXPECT_EQ(fourth.roomid, corner);
    EXPECT_EQ(fourth.userStatus, Presence::join);
    EXPECT_EQ(await(fourth.joinRoom("nowhere")), RelayCode::RESOURCE_NOT_FOUND);
    EXPECT_EQ(fourth.roomid, corner);
    // Without a room id no exchange begins, so there is nothing to wait for.
    EXPECT_FALSE(fourth.joinRoom(std::nullopt).isWaiting);
}

TEST_F(Relay, PropertiesReachTheMatchRecordAndItsLogUnlessTheyHaveTheWrongShape) {
    const std::string room = meet();
    // The last argument lists properties to remove, which is why "c" is gone afterwards.
    await(guest.updateRoomProperties(room, {{"r", 2.0}, {"s", "end"}, {"gname", "Bob"}, {"ga", "13N9------"}}, {"c"}));
    EXPECT_FALSE(guest.event.roomTable->propertyTable.contains("c"));
    EXPECT_THAT(host.heard(), ElementsAre("onUserChangedRoomProperty"));
    const RoomProperties seen = host.roomTable;

    // Each value is wrong in its own way: text or a number in the other's place, 1e300 beyond any
    // integer, and strings of 2 and 4 characters where 10 and 15 belong.
    await(guest.updateRoomProperties(
        room, {{"r", "three"}, {"glv", 1e300}, {"s", 1.0}, {"gname", 7.0}, {"ga", "99"}, {"gs", "1000"}}));
    EXPECT_EQ(host.roomTable, seen);
    const Json saved = loadData("game_log.es", {.form = FileForm::ciphered});
    // The log has longer names for some properties: "r" is saved as round and "s" as roomStatus.
    // Values from the first update must still stand, and "gs" and "glv" keep their starting
    // values.
    for (const auto& [key, value] : std::map<std::string, Json>{{"round", 2},
                                                                {"roomStatus", "end"},
                                                                {"gname", "Bob"},
                                                                {"ga", "13N9------"},
                                                                {"gs", "---------------"},
                                                                {"glv", 1}})
        EXPECT_EQ(field(saved, key), value) << key;
    EXPECT_FALSE(_GM->detectNonFinishedGame());

    await(host.updateRoomProperties(room, {{"hname", "Ann"}}));
    // The event carries only the property that changed, not the room's whole table.
    EXPECT_EQ(guest.last[onUserChangedRoomProperty].roomTable->propertyTable, (RoomProperties{{"hname", "Ann"}}));
}

TEST_F(Relay, ChatLinesAndTimersPassBetweenThePlayers) {
    meet();
    host.sendMsg("加油!");
    settle();
    EXPECT_EQ(Json::parse(guest.last[onChatReceived].message), (Json{{"a", "CHAT"}, {"m", "加油!"}}));
    // The sender receives their own line as well, before the notice that it was sent.
    EXPECT_THAT(host.heard(), ElementsAre("onChatReceived", "onSendChatDone"));

    // Different countdowns show whose value wins.
    host.countdown = 7;
    guest.countdown = 2;
    guest.ha = "44--------";
    guest.ga = "21--------";
    guest.syncTimer();
    // The flag drops while the question is open and comes back with the answer.
    EXPECT_FALSE(guest.isSyncTimer);
    settle();
    // The question carries the guest's own answers to the host, but not the guest's idea of the
    // host's.
    EXPECT_EQ(host.ga, "21--------");
    EXPECT_EQ(host.ha, "----------") << "the guest does not answer for the host";
    // The host's 7 replaces the guest's 2 and is counted as 8, one more than was sent.
    EXPECT_EQ(guest.countdown, 8);
    EXPECT_TRUE(guest.isSyncTimer);
    EXPECT_EQ(host.countdown, 7) << "nobody answers their own question";
}

TEST_F(Relay, ChatOfTheWrongShapeIsOnlyDelivered) {
    meet();
    // From plain text and a JSON list to known actions whose fields are missing, of the wrong type
    // or, like 1e40, out of range.
    for (const char* text :
         {"hello", "[1]", R"({"a": 5})", R"({"a": "RESPONSE_TIMER"})", R"({"a": "RESPONSE_TIMER", "t": "7"})",
          R"({"a": "RESPONSE_TIMER", "t": 1e40})", R"({"a": "ASK_TIMER", "ga": 12, "gs": "x"})"}) {
        guest.sendChat(text);
        // A single step delivers the line. It is checked before settling, because a later chat
        // event would replace the record.
        device.step();
        EXPECT_EQ(host.last[onChatReceived].message, text);
        settle();
    }
    EXPECT_FALSE(host.countdown);
    EXPECT_FALSE(host.isSyncTimer);
    // Ten answer places and fifteen score places, all still blank.
    EXPECT_EQ(host.ga + host.gs, std::string(25, '-'));
}

TEST_F(Relay, ConnectingFailsWithTheCodeOfItsCause) {
    // There is no connection to end yet.
    EXPECT_EQ(await(guest.disconnect()), RelayCode::BAD_REQUEST);
    // A name may have 48 characters, as the success further down shows; 49 are too many.
    EXPECT_EQ(await(guest.connect(std::string(49, 'x'))), RelayCode::BAD_REQUEST);
    service.isReachable = false;
    EXPECT_EQ(await(guest.connect("bob")), RelayCode::CONNECTION_ERROR);
    service.isReachable = true;
    EXPECT_EQ(await(guest.connect(std::string(48, 'x'))), RelayCode::SUCCESS);
    // The guest is already connected, so a second connect is refused.
    EXPECT_EQ(await(guest.connect("bob")), RelayCode::BAD_REQUEST);

    // Gives the host's client a wrong secret key. The refusal must leave it disconnected, not half
    // open.
    host.line().initialize(kApiKey, "guess");
    EXPECT_EQ(await(host.connect("ann")), RelayCode::AUTH_ERROR);
    EXPECT_EQ(host.line().state(), Multiplayer::State::disconnected);
}

TEST_F(Relay, ALostConnectionEndsTheWaitAndTheSession) {
    const std::string room = meet();
    guest.line().loseConnection();
    EXPECT_EQ(await(guest.joinRoom(room)), RelayCode::CONNECTION_ERROR);
    // The lost line is reported as a connect event whose action names the call that was cut short.
    EXPECT_EQ(guest.last[onConnectDone].action, "joinRoom");
    EXPECT_EQ(host.rivalStatus, Presence::leave);
    // This service offers no recovery window, unlike in the next test, so the session cannot be
    // resumed.
    EXPECT_EQ(await(guest.recoverConnection()), RelayCode::BAD_REQUEST);
}

TEST_F(Relay, ARecoveredSessionKeepsItsSeat) {
    service.hasRecoveryWindow = true;
    meet();
    guest.line().loseConnection();
    settle();
    EXPECT_EQ(guest.event.code, RelayCode::CONNECTION_ERROR_RECOVERABLE);

    // A new player with no memory of the match, like an app started afresh: it has only the
    // session id and a name.
    Player<RoomRelay> restarted{service};
    // The session belongs to "bob", so the right id under another name is not enough.
    EXPECT_EQ(await(restarted.recoverConnectionWithSessionID(*guest.getSessionID(), "ann")), RelayCode::BAD_REQUEST);
    EXPECT_EQ(await(restarted.recoverConnectionWithSessionID(*guest.getSessionID(), "bob")),
              RelayCode::SUCCESS_RECOVERED);
    restarted.sendMsg("back");
    settle();
    // The chat is the host's only event since the meeting: the loss raised no leave and the
    // recovery no join.
    EXPECT_THAT(host.heard(), ElementsAre("onChatReceived"));
}

TEST_F(Relay, TheWatchdogWarnsButOnlyTheTimeOutEndsTheWait) {
    guest.joinRoom("1");
    guest.startTimeout(5000);
    // Replaces the first time-out, which would otherwise have ended the wait before 9900.
    guest.startTimeout(15000);
    device.run(9900);
    EXPECT_THAT(guest.heard(), IsEmpty());
    // Brings the total to 10,100, so the warning falls between 9,900 and that.
    device.run(200);
    EXPECT_THAT(guest.heard(), ElementsAre("onNetworkSlow"));
    EXPECT_EQ(guest.last[onNetworkSlow].action, "joinRoom");
    EXPECT_TRUE(guest.isWaiting);
    // The time-out is 4,900 away at this point, just within the 5,000 that await allows.
    EXPECT_EQ(await(guest), RelayCode::TIMEOUT);

    guest.heard();
    // The layers differ here: the room layer gives no warning while disconnecting, the match layer
    // does.
    guest.startWaiting("disconnect");
    host.startWaiting("disconnect");
    device.run(11000);
    EXPECT_THAT(guest.heard(), IsEmpty());
    EXPECT_THAT(host.heard(), ElementsAre("onNetworkSlow"));
}

TEST_F(Relay, ARobotMatchNeedsNoService) {
    RelayMatchOptions options;
    options.game.round = 3;
    options.ai.bossID = 2;
    options.ai.simulation = Simulation::allCorrect;
    _USER->lv = 6;
    // The host never connects; the match has to start from the options alone.
    host.initGame(options).startRobot();

    EXPECT_THAT(host.heard(), ElementsAre("onUserChangedRoomProperty"));
    EXPECT_FALSE(host.isWaiting);
    EXPECT_EQ(host.boss->id, 2);
    EXPECT_EQ(host.roomStatus, "play");
    EXPECT_EQ(host.hlv, 6);
    // Two places for each of the three rounds.
    EXPECT_EQ(host.ha, "------");
    // The robot was told to answer correctly throughout, so its combo spans all three rounds.
    EXPECT_EQ(getMaxCombo(host.ga, 3, _QUIZ->activeQuizSet), 3);
    EXPECT_EQ(field(loadData("game_log.es", {.form = FileForm::ciphered}), "quiz").size(), 3u);

    host.sendMsg("hi");
    settle();
    // Even without a room, the player's own line comes back as a chat event.
    EXPECT_THAT(host.heard(), ElementsAre("onChatReceived"));

    _GM->initGame({.stage = _STAGE->data[1]});
    EXPECT_FALSE(guest.updateRoomProperties("1", {{"r", 1.0}}).isWaiting);
}

TEST_F(Relay, HelperRequestsFailWithEachLayersOwnCode) {
    EXPECT_EQ(await(guest.detectNetwork(3000)), RelayCode::SUCCESS);
    EXPECT_EQ(await(guest.jsonRequest({.url = _APP->url.checkVersion})), RelayCode::SUCCESS);
    EXPECT_TRUE(guest.event.http.json().contains("a"));

    // The match layer hands its callbacks a relay event with the reply inside, whereas the room
    // layer passes a plain HTTP event.
    std::optional<RelayEvent> told;
    host.jsonRequest(
        {.params = {.url = _APP->url.checkVersion}, .onSuccess = [&](const RelayEvent& record) { told = record; }});
    await(host);
    EXPECT_EQ(told.value().code, RelayCode::SUCCESS);
    EXPECT_TRUE(told->http.json().contains("a"));

    device.network.isOffline = true;
    std::vector<ResultCode> errors;
    // Offline, the room layer reports ERROR; the match layer below reports CONNECTION_ERROR for
    // the same failure.
    EXPECT_EQ(await(guest.httpRequest({.url = _APP->url.checkVersion,
                                       .onError = [&](const HttpEvent& reply) { errors.push_back(reply.code); }})),
              RelayCode::ERROR);
    EXPECT_THAT(errors, ElementsAre(ERROR));
    // Member pointers put both kinds of request through the same checks.
    for (const auto send : {&MatchRelay::httpRequest, &MatchRelay::jsonRequest}) {
        // Emptied so that the second pass cannot succeed on the first one's record.
        told.reset();
        (host.*send)(
            {.params = {.url = _APP->url.checkVersion}, .onError = [&](const RelayEvent& record) { told = record; }});
        await(host);
        EXPECT_EQ(told.value().code, RelayCode::CONNECTION_ERROR);
        EXPECT_EQ(host.httpEvent.code, RelayCode::CONNECTION_ERROR);
        EXPECT_TRUE(told->http.isError && host.httpEvent.http.isError);
    }
    EXPECT_EQ(await(host.detectNetwork(3000)), RelayCode::ERROR);
    // A limit of 0 counts as success at once, even though the phone is still offline.
    EXPECT_EQ(host.detectNetwork(0).event.code, RelayCode::SUCCESS);
}

TEST_F(Relay, ANewMatchForgetsTheLastOnesPropertiesAndReplies) {
    const std::string room = meet();
    // Fills the property table, then the failed request fills the HTTP record, so that there is
    // something to forget.
    await(host.updateRoomProperties(room, {{"r", 2.0}}));
    device.network.isOffline = true;
    host.httpRequest({.params = {.url = _APP->url.checkVersion}});
    await(host);

    host.initGame({.role = Role::host});
    EXPECT_THAT(host.roomTable, IsEmpty());
    for (const RelayEvent* record : {&host.event, &host.httpEvent}) {
        // Compares with a fresh event, so the test does not depend on what the default code is.
        EXPECT_EQ(record->code, RelayEvent().code);
        EXPECT_FALSE(record->roomTable);
    }
    // Only the records are cleared; the player is still in the room.
    EXPECT_EQ(host.roomid, room);
}

TEST_F(Relay, AProfileAndItsPictureComeFromTheConfiguredGraphHost) {
    EXPECT_EQ(await(guest.getFacebookUser(kFriend, {.pic = true, .cover = true})), RelayCode::SUCCESS);
    EXPECT_EQ(field(*guest.event.json, "name"), "Ploy Srisuk");
    EXPECT_TRUE(fileSystem->imgExists(guest.event.picPath.value(), Dir::tmp));
    // A cover was asked for but did not come, and the request still counts as a success.
    EXPECT_FALSE(guest.event.coverPath);

    // Cleared so that the next call shows whether the stored picture is used without any request.
    device.network.sent.clear();
    await(guest.getFacebookUser(kFriend, {.profile = false, .pic = true}));
    EXPECT_EQ(guest.event.picPath, kFriend + ".jpg");
    EXPECT_THAT(device.network.sent, IsEmpty());

    // From here on the profile names a cover, which the earlier one did not yield.
    answerProfilesWith({{"cover", {{"source", pictureAddress(kFriend, 320, 100)}}}});
    host.getFBCover(kFriend);
    await(host);
    EXPECT_EQ(host.httpEvent.coverSrc, kFriend + "_cover.jpg");

    host.getFBUser(kFriend, {.pic = true, .cover = true, .reload = true});
    EXPECT_EQ(await(host), RelayCode::SUCCESS);
    EXPECT_TRUE(host.event.picPath && host.event.coverPath);
    // One event for the profile and both pictures together.
    EXPECT_THAT(host.heard(), ElementsAre("ongetFBUserDone"));
}

TEST_F(Relay, AFailedProfileRequestEndsTheWaitWithAnError) {
    int errors = 0;
    host.getFBUser("404", {.onError = [&](const HttpEvent&) { ++errors; }});
    EXPECT_EQ(await(host), RelayCode::ERROR);
    EXPECT_THAT(host.heard(), ElementsAre("ongetFBUserDone"));
    EXPECT_EQ(errors, 1);

    // A profile that arrives but names no picture. The room layer succeeds without a path, while
    // the match layer treats the same reply as an error.
    answerProfilesWith({{"name", "No Picture"}});
    EXPECT_EQ(await(guest.getFacebookUser("404", {.pic = true})), RelayCode::SUCCESS);
    EXPECT_FALSE(guest.event.picPath);
    host.getFBUser("404", {.pic = true});
    EXPECT_EQ(await(host), RelayCode::ERROR);
}

TEST_F(Relay, AnIdThatIsNoPlainFileNameGoesIntoNoPath) {
    // An empty name, one that climbs out of its folder and one that points into a subfolder.
    for (const char* id : {"", "../doc/user", "a/b"}) {
        EXPECT_EQ(await(guest.getFacebookUser(id, {.profile = false, .pic = true})), RelayCode::ERROR) << id;
        host.getFBPicture(id);
        // The match layer refuses on the spot and never starts waiting, so its code is read from
        // the HTTP record without an await.
        EXPECT_FALSE(host.isWaiting);
        EXPECT_EQ(host.httpEvent.code, RelayCode::CONNECTION_ERROR) << id;
    }
    // The ids are turned down before a request is made, not after a failed reply.
    EXPECT_THAT(device.network.sent, IsEmpty());
}

} // namespace
} // namespace vemdrel
