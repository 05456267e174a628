/*
 * Holds rooms and sessions in memory; each request returns its answer, while notices go straight
 * into the inboxes of those concerned. A seat is recorded twice, in the room's `users` and in the
 * session's `roomid`, and `join` and `unseat` change both together. Joining, leaving, subscribing
 * and chatting look the user up with `sessions.at`, which throws for an unknown name. Sessions and
 * rooms draw their ids from one counter.
 */
#include "platform/desktop/localRelay.hpp"

#include <algorithm>

namespace vemdrel {

namespace {

using Topic = Multiplayer::Topic;

RelayRecord notFound() { return {.code = RelayCode::RESOURCE_NOT_FOUND}; }
bool isFull(const LiveRoom& room) { return std::ssize(room.users) >= room.maxUsers; }

} // namespace

std::optional<int> LocalRelay::openSession(const std::string& user, Inbox& inbox) {
    if (sessions.contains(user)) {
        if (sessions.at(user).inbox) return std::nullopt;
        // The name belongs to a lost connection here. Its old seat and subscriptions are given up,
        // and the new session gets a new id.
        closeSession(user);
    }
    sessions[user] = {.id = ++lastId, .inbox = &inbox};
    return lastId;
}

bool LocalRelay::resumeSession(int id, const std::string& user, Inbox& inbox) {
    const auto session = sessions.find(user);
    if (session == sessions.end() || session->second.id != id || session->second.inbox) return false;
    session->second.inbox = &inbox;
    return true;
}

// The inbox goes first, so the user gets no notice of their own leaving. The session goes last,
// because `unseat` looks it up.
void LocalRelay::closeSession(const std::string& user) {
    suspendSession(user);
    unseat(user);
    sessions.erase(user);
}

RelayRecord LocalRelay::create(LiveRoom room) {
    if (room.maxUsers < 1) return {.code = RelayCode::BAD_REQUEST};
    room.id = std::to_string(++lastId);
    rooms.push_back(room);
    return {.roomid = room.id, .name = room.name};
}

RelayRecord LocalRelay::remove(const std::string& roomid) {
    const LiveRoom* room = find(roomid);
    if (!room) return notFound();
    // Unseating erases from the room's own list, so the loop runs over a copy.
    for (const std::string& user : std::vector(room->users)) unseat(user);
    std::erase_if(rooms, [&](const LiveRoom& other) { return other.id == roomid; });
    return {.roomid = roomid};
}

RelayRecord LocalRelay::join(const std::string& user, const std::string& roomid) {
    LiveRoom* room = find(roomid);
    if (!room) return notFound();
    // Checked before fullness, so someone already seated in a full room still gets a success, with
    // no second notice.
    if (sessions.at(user).roomid == roomid) return {.roomid = roomid};
    if (isFull(*room)) return {.code = RelayCode::BAD_REQUEST, .roomid = roomid};
    // The old seat is given up only once the new one is certain; a refused join leaves the user
    // where they were. `room` stays valid, since unseating does not change `rooms` itself.
    unseat(user);
    room->users.push_back(user);
    sessions.at(user).roomid = roomid;
    // The session already names the room, so the newcomer gets this notice too.
    announce(Topic::userJoined, {.roomid = roomid, .username = user});
    return {.roomid = roomid};
}

RelayRecord LocalRelay::joinMatching(const std::string& user, const RoomProperties& wanted) {
    // A room may have more properties than wanted, but each wanted key must be there with the same
    // value. With nothing wanted, the oldest room with a free seat is taken.
    for (const LiveRoom& room : rooms)
        if (!isFull(room) && std::ranges::includes(room.propertyTable, wanted)) return join(user, room.id);
    return notFound();
}

RelayRecord LocalRelay::joinInRange(const std::string& user, int minUsers, int maxUsers, bool isMaxPreferred) {
    const LiveRoom* best = nullptr;
    for (const LiveRoom& room : rooms) {
        const auto users = std::ssize(room.users);
        if (isFull(room) || users < minUsers || users > maxUsers) continue;
        // The comparison is strict, so the oldest room wins a tie. Of unfull rooms with 1, 3 and 3
        // users and a range of 1 to 3, the second is joined if the maximum is preferred, otherwise
        // the first.
        if (!best || (isMaxPreferred ? users > std::ssize(best->users) : users < std::ssize(best->users))) best = &room;
    }
    return best ? join(user, best->id) : notFound();
}

RelayRecord LocalRelay::leave(const std::string& user, const std::string& roomid) {
    // A user without a seat has an empty `roomid`, which equals no string, so they end up here as
    // well.
    if (sessions.at(user).roomid != roomid) return notFound();
    unseat(user);
    return {.roomid = roomid};
}

RelayRecord LocalRelay::subscribe(const std::string& user, const std::string& roomid, bool isOn) {
    if (!find(roomid)) return notFound();
    if (isOn)
        sessions.at(user).subscriptions.insert(roomid);
    else
        sessions.at(user).subscriptions.erase(roomid);
    return {.roomid = roomid};
}

RelayRecord LocalRelay::roomInfo(const std::string& roomid) {
    const LiveRoom* room = find(roomid);
    return room ? RelayRecord{.roomTable = *room} : notFound();
}

RelayRecord LocalRelay::userInfo(const std::string& user) const {
    if (!sessions.contains(user)) return notFound();
    return {.name = user, .locid = sessions.at(user).roomid.value_or("")};
}

RelayRecord LocalRelay::allRooms() const {
    RelayRecord record;
    for (const LiveRoom& room : rooms) record.roomsTable.push_back(room.id);
    return record;
}

RelayRecord LocalRelay::update(const std::string& user, const std::string& roomid, const RoomProperties& changed,
                               const std::vector<std::string>& removed) {
    LiveRoom* room = find(roomid);
    if (!room) return notFound();
    // Removal comes first, so a key named in both lists ends up with its new value.
    for (const std::string& key : removed) room->propertyTable.erase(key);
    for (const auto& [key, value] : changed) room->propertyTable[key] = value;
    announce(Topic::propertiesChanged, {.roomid = roomid, .username = user, .roomTable = {{.propertyTable = changed}}});
    return {.roomTable = *room};
}

RelayRecord LocalRelay::chat(const std::string& user, const std::string& text) {
    const auto& roomid = sessions.at(user).roomid;
    if (!roomid) return {.code = RelayCode::BAD_REQUEST};
    // Those in the room include the sender, who gets the text back as a notice.
    announce(Topic::chatReceived, {.roomid = roomid, .username = user, .message = text});
    return {};
}

LiveRoom* LocalRelay::find(const std::string& roomid) {
    const auto room = std::ranges::find(rooms, roomid, &LiveRoom::id);
    return room == rooms.end() ? nullptr : &*room;
}

void LocalRelay::unseat(const std::string& user) {
    auto& roomid = sessions.at(user).roomid;
    if (!roomid) return;
    // Announced while the seat still stands, so the one who leaves is told too if connected.
    // `roomid` is the session's own field and is needed until the user is off the room's list.
    announce(Topic::userLeft, {.roomid = roomid, .username = user});
    std::erase(find(*roomid)->users, user);
    roomid.reset();
}

void LocalRelay::announce(Topic topic, const RelayRecord& notice) {
    // The notice must name a room. Someone both seated and subscribed gets one copy, and a session
    // without an inbox misses the notice for good.
    for (const auto& [user, session] : sessions)
        if (session.inbox && (session.roomid == notice.roomid || session.subscriptions.contains(*notice.roomid)))
            session.inbox->push_back({topic, notice});
}

} // namespace vemdrel
