/*
 * Runs a client of the relay as a state machine. Connecting, disconnecting and recovering only set
 * a state, which the next `pump` settles. Requests are carried out at once, but their answers wait
 * in `inbox` until `pump` hands them over. The service puts notices into the same `inbox` through
 * a pointer, so it must stay at one address while a session holds it.
 */
#include "platform/desktop/localRelayClient.hpp"

#include <utility>

namespace vemdrel {

namespace {

// Counted in bytes: 16 characters of three bytes each fill it.
constexpr std::size_t kLongestNameBytes = 48;

/// The service keeps no accounts, so any key of the right form will do.
bool isKey(std::string_view key) {
    return key.size() == 64 && key.find_first_not_of("0123456789abcdefABCDEF") == key.npos;
}

} // namespace

// Wrong keys are not reported here; they show up as `AUTH_ERROR` once a connection is tried and
// the service is reachable.
void LocalRelayClient::initialize(const std::string& apiKey, const std::string& secretKey) {
    hasRightKeys = isKey(apiKey) && isKey(secretKey);
}

std::vector<Multiplayer::Report> LocalRelayClient::pump() {
    // Each of these steps ends in connected or disconnected, so one pump settles at most one of
    // them.
    if (current == State::connecting) finishConnecting();
    if (current == State::recovering) finishRecovering();
    if (current == State::disconnecting) settle(State::disconnected, Topic::disconnect, RelayCode::SUCCESS);
    // The contents move out but the vector itself stays, so the service's pointer to it still
    // holds.
    return std::exchange(inbox, {});
}

void LocalRelayClient::connect(const std::string& username) {
    const bool isFree = current == State::disconnected || current == State::disconnecting;
    if (!isFree || username.empty() || username.size() > kLongestNameBytes)
        return report(Topic::connect, RelayCode::BAD_REQUEST);
    // The new state hides the pending disconnect from `pump`, so its answer is given now, ahead of
    // the one for connecting.
    if (current == State::disconnecting) report(Topic::disconnect, RelayCode::SUCCESS);
    user = username;
    current = State::connecting;
}

void LocalRelayClient::finishConnecting() {
    if (!service.isReachable) return settle(State::disconnected, Topic::connect, RelayCode::CONNECTION_ERROR);
    session = hasRightKeys ? service.openSession(user, inbox) : std::nullopt;
    // Wrong keys and a name already in use both end here.
    if (!session) return settle(State::disconnected, Topic::connect, RelayCode::AUTH_ERROR);
    settle(State::connected, Topic::connect, RelayCode::SUCCESS);
}

void LocalRelayClient::disconnect() {
    if (current == State::disconnected || current == State::disconnecting)
        return report(Topic::disconnect, RelayCode::BAD_REQUEST);
    // While still connecting, no session has been opened, so there is nothing to close.
    if (current == State::connected) service.closeSession(user);
    session.reset();
    current = State::disconnecting;
}

void LocalRelayClient::loseConnection() {
    if (current != State::connected) return;
    // The service keeps the seat and `session` keeps the id, which is what `recoverConnection`
    // needs later.
    if (service.hasRecoveryWindow) {
        service.suspendSession(user);
        return settle(State::disconnected, Topic::connect, RelayCode::CONNECTION_ERROR_RECOVERABLE);
    }
    service.closeSession(user);
    session.reset();
    settle(State::disconnected, Topic::connect, RelayCode::CONNECTION_ERROR);
}

void LocalRelayClient::recoverConnection() {
    // The id is gone after a disconnect, or after a loss without a recovery window.
    if (!session) return report(Topic::connect, RelayCode::BAD_REQUEST);
    recoverConnection(*session, user);
}

void LocalRelayClient::recoverConnection(int sessionId, const std::string& username) {
    if (current != State::disconnected) return report(Topic::connect, RelayCode::BAD_REQUEST);
    session = sessionId;
    user = username;
    current = State::recovering;
}

void LocalRelayClient::finishRecovering() {
    // The id is kept here, so recovery can be tried again; a refusal below drops it.
    if (!service.isReachable) return settle(State::disconnected, Topic::connect, RelayCode::CONNECTION_ERROR);
    if (hasRightKeys && service.resumeSession(*session, user, inbox))
        return settle(State::connected, Topic::connect, RelayCode::SUCCESS_RECOVERED);
    session.reset();
    settle(State::disconnected, Topic::connect, hasRightKeys ? RelayCode::BAD_REQUEST : RelayCode::AUTH_ERROR);
}

void LocalRelayClient::settle(State state, Topic topic, RelayCode code) {
    current = state;
    report(topic, code);
}

/// The answer goes ahead of the notices that the request causes.
void LocalRelayClient::request(Topic topic, const std::function<RelayRecord()>& carryOut) {
    // Without a connection the request is dropped, and no report is made.
    if (current != State::connected) return;
    // An index is used because notices may make the vector grow and invalidate iterators. With 2
    // reports waiting, a join puts its notice at index 2; the answer is then inserted at 2 and the
    // notice moves to 3.
    const auto place = std::ssize(inbox);
    RelayRecord answer = carryOut();
    inbox.insert(inbox.begin() + place, {topic, std::move(answer)});
}

void LocalRelayClient::createRoom(const std::string& name, const std::string& owner, int maxUsers,
                                  const RoomProperties& properties) {
    // The function runs before `request` returns, so it can capture the arguments by reference.
    request(Topic::createRoom, [&] {
        // No users are given, so the owner gets no seat by creating the room and has to join it.
        return service.create({.name = name, .owner = owner, .maxUsers = maxUsers, .propertyTable = properties});
    });
}

void LocalRelayClient::deleteRoom(const std::string& roomid) {
    request(Topic::deleteRoom, [&] { return service.remove(roomid); });
}

void LocalRelayClient::joinRoom(const std::string& roomid) {
    request(Topic::joinRoom, [&] { return service.join(user, roomid); });
}

void LocalRelayClient::joinRoomWithProperties(const RoomProperties& wanted) {
    // All three ways to join answer under the same topic, so a listener can't tell them apart by
    // it.
    request(Topic::joinRoom, [&] { return service.joinMatching(user, wanted); });
}

void LocalRelayClient::joinRoomInRange(int minUsers, int maxUsers, bool isMaxPreferred) {
    request(Topic::joinRoom, [&] { return service.joinInRange(user, minUsers, maxUsers, isMaxPreferred); });
}

void LocalRelayClient::leaveRoom(const std::string& roomid) {
    request(Topic::leaveRoom, [&] { return service.leave(user, roomid); });
}

void LocalRelayClient::subscribeRoom(const std::string& roomid) {
    request(Topic::subscribeRoom, [&] { return service.subscribe(user, roomid, true); });
}

void LocalRelayClient::unsubscribeRoom(const std::string& roomid) {
    request(Topic::unsubscribeRoom, [&] { return service.subscribe(user, roomid, false); });
}

void LocalRelayClient::getLiveRoomInfo(const std::string& roomid) {
    request(Topic::liveRoomInfo, [&] { return service.roomInfo(roomid); });
}

void LocalRelayClient::getLiveUserInfo(const std::string& username) {
    // This asks about the `username` given, not about the client's own `user`.
    request(Topic::liveUserInfo, [&] { return service.userInfo(username); });
}

void LocalRelayClient::getAllRooms() {
    request(Topic::allRooms, [&] { return service.allRooms(); });
}

void LocalRelayClient::updateRoomProperties(const std::string& roomid, const RoomProperties& changed,
                                            const std::vector<std::string>& removed) {
    request(Topic::updateProperties, [&] { return service.update(user, roomid, changed, removed); });
}

void LocalRelayClient::sendChat(const std::string& text) {
    // A success is followed by the sender's own `chatReceived` notice, so showing the text on both
    // would show it twice.
    request(Topic::sendChat, [&] { return service.chat(user, text); });
}

} // namespace vemdrel
