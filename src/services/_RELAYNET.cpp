/*
 * Carries out room play on top of RelayLayer. The connection and join calls first register the
 * event they expect and then pass the work to client, while the web requests share one path that
 * leaves its outcome in event. The two hooks at the end prepare that event for each wait and stamp
 * finished records with the current action.
 */
#include "src/services/_RELAYNET.hpp"

#include "lib/kelvoEx/log.hpp"
#include "src/match/_GM.hpp"

namespace vemdrel {

using enum RelayEventName;

RoomRelay::RoomRelay(Multiplayer& client)
    : RelayLayer(client, {.operationTag = "[_RELAYNET] ", .noticeTag = "[_RELAYNET] ", .disconnect = "disconnect..."}) {
}

RelayLayer& RoomRelay::recoverConnection() {
    // Registered before the client is called, so that even an immediate answer finds someone
    // waiting for it.
    expect(onConnectDone, "recoverConnection");
    client.recoverConnection();
    return *this;
}

RelayLayer& RoomRelay::recoverConnectionWithSessionID(int sessionId, const std::string& name) {
    // Without the name, the player's own notices would pass for a rival's.
    username = name;
    expect(onConnectDone, "recoverConnectionWithSessionID");
    client.recoverConnection(sessionId, name);
    return *this;
}

void RoomRelay::joinRoomInRange(int minUsers, int maxUsers, bool isMaxPreferred) {
    expect(onJoinRoomDone, "joinRoomInRange");
    client.joinRoomInRange(minUsers, maxUsers, isMaxPreferred);
}

RelayLayer& RoomRelay::updateRoomProperties(const std::string& room, const RoomProperties& changed,
                                            const std::vector<std::string>& removed, RelayCallback onDone) {
    echo("[server] updateRoomProperties...");
    // A robot match has no room to update. The call still returns the layer for chaining, but
    // onDone is not run.
    if (_GM->game && _GM->game->mode == Mode::robot) return *this;
    return sendProperties(room, changed, removed, std::move(onDone));
}

RelayLayer& RoomRelay::httpRequest(RequestParams params) { return request("httpRequest", std::move(params)); }

RelayLayer& RoomRelay::jsonRequest(RequestParams params) {
    params.json = true;
    return request("jsonRequest", std::move(params));
}

RelayLayer& RoomRelay::detectNetwork(double limit) { return request("detectNetwork", networkProbe(limit)); }

// Begins the wait before sending, and passes event along for relayRequest to fill in.
RelayLayer& RoomRelay::request(const std::string& operation, RequestParams params) {
    startWaiting(operation, operation + "...");
    relayRequest(std::move(params), event, RelayCode::ERROR);
    return *this;
}

RelayLayer& RoomRelay::getFacebookUser(const std::string& fbid, ProfileOptions options) {
    expect(onGetFacebookUser, "getFacebook");
    // The profile does not come through client, so onSettled has to raise the expected event
    // itself.
    fetchProfile(
        {.fbid = fbid,
         .fields = "name,locale,gender,cover",
         .options = std::move(options),
         .onSettled = guard([this](const RelayEvent& result) { triggerServerEvent(onGetFacebookUser, result); })});
    return *this;
}

void RoomRelay::onWaitStarted() {
    // Starts out as an error, so a wait that ends without an answer reads as a failure and not as
    // the last result.
    event = relayEvent(RelayCode::ERROR);
    event.action = action;
    if (action == "disconnect") handleNetworkSlow.cancel();
}

void RoomRelay::onCompleted(RelayEventName name, RelayEvent& record) {
    echo("{}{}:{}", wording.operationTag, nameOf(name), nameOf(record.code).value_or(""));
    // Lets the receiver tell which operation the record belongs to.
    record.action = action;
}

} // namespace vemdrel
