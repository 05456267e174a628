/*
 * Turns room operations into calls on the multiplayer client and keeps track of who is in the
 * room. A request first registers, through `expect`, the event that will complete it, along with
 * the caller's callback, and then calls the client; the answer comes back later as that event.
 * `trackMembership` updates the player's own state from answers, while `receivePresence` and
 * `receiveProperties` handle notices that nobody here asked for. They share `username`, `roomid`
 * and the two presence fields.
 */
#include "src/services/relay/layer.hpp"

#include "lib/kelvoEx/log.hpp"
#include "platform/clock.hpp"
#include "platform/phone.hpp"

namespace vemdrel {

using enum RelayEventName;

// The name is kept as well as sent, because `receivePresence` compares it with each notice to tell
// the player from the rival.
RelayLayer& RelayLayer::connect(const std::string& name, RelayCallback onDone) {
    username = name;
    // Registered before the client is called, so that even an answer given during the call finds
    // the expectation in place. The other requests keep the same order.
    expect(onConnectDone, "connect", std::move(onDone));
    client.connect(name);
    return *this;
}

RelayLayer& RelayLayer::disconnect() {
    expect(onDisconnectDone, "disconnect");
    client.disconnect();
    return *this;
}

RelayLayer& RelayLayer::createRoom(const std::string& name, const std::string& owner, int maxUsers,
                                   const RoomProperties& properties, RelayCallback onDone) {
    expect(onCreateRoomDone, "createRoom", std::move(onDone));
    client.createRoom(name, owner, maxUsers, properties);
    return *this;
}

RelayLayer& RelayLayer::deleteRoom(const std::string& room) {
    expect(onDeleteRoomDone, "deleteRoom");
    client.deleteRoom(room);
    return *this;
}

RelayLayer& RelayLayer::joinRoom(const std::string& room, RelayCallback onDone) {
    expect(onJoinRoomDone, "joinRoom", std::move(onDone));
    client.joinRoom(room);
    return *this;
}

// Completes under the same event as `joinRoom`, so `trackMembership` treats both alike. The caller
// names no room here; its id is learnt from the answer.
RelayLayer& RelayLayer::joinRoomWithProperties(const RoomProperties& wanted, RelayCallback onDone) {
    expect(onJoinRoomDone, "joinRoomWithProperties", std::move(onDone));
    client.joinRoomWithProperties(wanted);
    return *this;
}

RelayLayer& RelayLayer::leaveRoom(const std::string& room, RelayCallback onDone) {
    expect(onLeaveRoomDone, "leaveRoom", std::move(onDone));
    client.leaveRoom(room);
    return *this;
}

RelayLayer& RelayLayer::subscribeRoom(const std::string& room, RelayCallback onDone) {
    expect(onSubscribeRoomDone, "subscribeRoom", std::move(onDone));
    client.subscribeRoom(room);
    return *this;
}

RelayLayer& RelayLayer::unsubscribeRoom(const std::string& room) {
    expect(onUnsubscribeRoomDone, "unsubscribeRoom");
    client.unsubscribeRoom(room);
    return *this;
}

RelayLayer& RelayLayer::getLiveRoomInfo(const std::string& room, RelayCallback onDone) {
    expect(onGetLiveRoomInfo, "getLiveRoomInfo", std::move(onDone));
    client.getLiveRoomInfo(room);
    return *this;
}

void RelayLayer::getLiveUserInfo(const std::string& name, RelayCallback onDone) {
    expect(onGetLiveUserInfoDone, "getLiveUserInfo", std::move(onDone));
    client.getLiveUserInfo(name);
}

void RelayLayer::getAllRooms() {
    expect(onGetAllRoomsDone, "getAllRooms");
    client.getAllRooms();
}

RelayLayer& RelayLayer::sendProperties(const std::string& room, const RoomProperties& changed,
                                       const std::vector<std::string>& removed, RelayCallback onDone) {
    expect(onUpdateRoomProperties, "updateRoomProperties", std::move(onDone));
    client.updateRoomProperties(room, changed, removed);
    return *this;
}

void RelayLayer::trackMembership(RelayEventName name, const RelayRecord& record) {
    // A failed join leaves the player where they were.
    if (name == onJoinRoomDone && record.code == RelayCode::SUCCESS) {
        // An answer without a room id keeps the previous one, though the player still counts as
        // joined.
        if (record.roomid) roomid = record.roomid;
        userStatus = Presence::join;
    }
    if (name == onLeaveRoomDone) {
        roomid.reset();
        userStatus = Presence::leave;
    }
}

// With `username` "ann", a join notice from "bob" sets `rivalStatus`, then raises
// `onRivalJoinRoom` and `onUserJoinedRoom`. A notice about "ann" sets `userStatus` and raises only
// the second event. The status changes before either event, so handlers already read the new one.
void RelayLayer::receivePresence(const RelayRecord& notice, Presence presence) {
    const bool hasJoined = presence == Presence::join;
    const bool isRival = notice.username != username;
    echo("{}{} {} room:{}", wording.noticeTag, notice.username, hasJoined ? "join" : "leave",
         notice.roomid.value_or(""));
    (isRival ? rivalStatus : userStatus) = presence;
    if (isRival) trigger.emit(hasJoined ? onRivalJoinRoom : onRivalLeaveRoom, {notice});
    trigger.emit(hasJoined ? onUserJoinedRoom : onUserLeftRoom, {notice});
}

void RelayLayer::receiveProperties(const RelayRecord& notice) {
    echo("[server] onUserChangedRoomProperty");
    timeUserChangedRoomProperty = phone->clock.now();
    // The subclass hook runs before the event goes out, so handlers find the new properties
    // already merged.
    onPropertiesChanged(notice);
    trigger.emit(onUserChangedRoomProperty, {notice});
}

} // namespace vemdrel
