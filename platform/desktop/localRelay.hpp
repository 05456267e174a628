// A multiplayer service inside the process, for any number of `LocalRelayClient`s. It must outlive them.
#pragma once

#include "platform/multiplayer.hpp"

#include <set>

namespace vemdrel {

class LocalRelay {
public:
    /// While it is not, no connection can be made.
    bool isReachable = true;
    /// Keeps the session of a lost connection, and its seat, for recovery. The game asks for no such window.
    bool hasRecoveryWindow = false;

private:
    friend class LocalRelayClient;
    using Inbox = std::vector<Multiplayer::Report>;

    struct Session {
        int id = 0;
        /// Null while the connection is lost.
        Inbox* inbox = nullptr;
        std::optional<std::string> roomid;
        std::set<std::string> subscriptions;
    };

    /// Nothing when the name is in use.
    std::optional<int> openSession(const std::string& user, Inbox& inbox);
    bool resumeSession(int id, const std::string& user, Inbox& inbox);
    void suspendSession(const std::string& user) { sessions.at(user).inbox = nullptr; }
    void closeSession(const std::string& user);

    RelayRecord create(LiveRoom room);
    RelayRecord remove(const std::string& roomid);
    RelayRecord join(const std::string& user, const std::string& roomid);
    RelayRecord joinMatching(const std::string& user, const RoomProperties& wanted);
    RelayRecord joinInRange(const std::string& user, int minUsers, int maxUsers, bool isMaxPreferred);
    RelayRecord leave(const std::string& user, const std::string& roomid);
    RelayRecord subscribe(const std::string& user, const std::string& roomid, bool isOn);
    RelayRecord roomInfo(const std::string& roomid);
    RelayRecord userInfo(const std::string& user) const;
    RelayRecord allRooms() const;
    RelayRecord update(const std::string& user, const std::string& roomid, const RoomProperties& changed,
                       const std::vector<std::string>& removed);
    RelayRecord chat(const std::string& user, const std::string& text);

    LiveRoom* find(const std::string& roomid);
    /// Takes the user out of whatever room they are in.
    void unseat(const std::string& user);
    /// To those in the notice's room, and to its subscribers.
    void announce(Multiplayer::Topic topic, const RelayRecord& notice);

    std::map<std::string, Session> sessions;
    /// Oldest first.
    std::vector<LiveRoom> rooms;
    int lastId = 0;
};

} // namespace vemdrel
