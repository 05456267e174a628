// One phone's connection to a `LocalRelay`.
#pragma once

#include "platform/desktop/localRelay.hpp"

#include <functional>

namespace vemdrel {

// Answers are queued in `inbox` and not given inside a call, as `Multiplayer` demands; `pump` is
// where the game collects them, once a frame. The client keeps only a reference to its relay, so
// the relay must outlive it: `StandIns` declares `relay` before `relayClient`, which makes the
// client die first.
class LocalRelayClient : public Multiplayer {
public:
    explicit LocalRelayClient(LocalRelay& service) : service(service) {}
    LocalRelayClient(const LocalRelayClient&) = delete;
    LocalRelayClient& operator=(const LocalRelayClient&) = delete;
    // A client that is destroyed goes the way of a lost connection, not that of `disconnect`.
    ~LocalRelayClient() override { loseConnection(); }

    State state() const { return current; }
    /// As when the phone goes into a tunnel.
    void loseConnection();

    void initialize(const std::string& apiKey, const std::string& secretKey) override;
    std::vector<Report> pump() override;

    void connect(const std::string& username) override;
    void disconnect() override;
    void recoverConnection() override;
    void recoverConnection(int sessionId, const std::string& username) override;
    std::optional<int> sessionId() const override { return session; }

    void createRoom(const std::string& name, const std::string& owner, int maxUsers,
                    const RoomProperties& properties) override;
    void deleteRoom(const std::string& roomid) override;
    void joinRoom(const std::string& roomid) override;
    void joinRoomWithProperties(const RoomProperties& wanted) override;
    void joinRoomInRange(int minUsers, int maxUsers, bool isMaxPreferred) override;
    void leaveRoom(const std::string& roomid) override;
    void subscribeRoom(const std::string& roomid) override;
    void unsubscribeRoom(const std::string& roomid) override;

    void getLiveRoomInfo(const std::string& roomid) override;
    void getLiveUserInfo(const std::string& username) override;
    void getAllRooms() override;

    void updateRoomProperties(const std::string& roomid, const RoomProperties& changed,
                              const std::vector<std::string>& removed) override;
    void sendChat(const std::string& text) override;

private:
    void finishConnecting();
    void finishRecovering();
    void settle(State state, Topic topic, RelayCode code);
    // Only the code is set; the room, names and texts of the record keep their empty defaults.
    void report(Topic topic, RelayCode code) { inbox.push_back({topic, {.code = code}}); }
    // The work comes as a function, so that whether and when it runs can be decided in one place.
    // By the contract of `Multiplayer`, a request made while not connected is dropped without an
    // answer.
    void request(Topic topic, const std::function<RelayRecord()>& carryOut);

    LocalRelay& service;
    bool hasRightKeys = false;
    State current = State::disconnected;
    std::string user;
    // Empty while there is no session. `sessionId` returns it as it is.
    std::optional<int> session;
    LocalRelay::Inbox inbox;
};

} // namespace vemdrel
