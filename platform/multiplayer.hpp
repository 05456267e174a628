// The client of a hosted real-time multiplayer service: a connection under a user name, rooms, properties and chat.
#pragma once

#include "engine/service.hpp"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vemdrel {

/// 0 to 9 are the service's own numbers; the others never come from it.
enum class RelayCode {
    ERROR = -1,
    SUCCESS,
    AUTH_ERROR,
    RESOURCE_NOT_FOUND,
    RESOURCE_MOVED,
    BAD_REQUEST,
    CONNECTION_ERROR,
    UNKNOWN_ERROR,
    RESULT_SIZE_ERROR,
    SUCCESS_RECOVERED,
    CONNECTION_ERROR_RECOVERABLE,
    TIMEOUT,
    OFFLINE,
};

using RoomProperty = std::variant<std::string, double>;
using RoomProperties = std::map<std::string, RoomProperty>;

struct LiveRoom {
    std::string id, name, owner;
    int maxUsers = 0;
    std::vector<std::string> users;
    std::string customData;
    RoomProperties propertyTable;
    /// Who holds each locked property.
    std::map<std::string, std::string> lockedProperties;
};

/// What the service tells. Each kind of report fills the fields that concern it.
struct RelayRecord {
    RelayCode code = RelayCode::SUCCESS;
    std::optional<std::string> roomid;
    /// Of the room, or of the user that was asked about.
    std::string name;
    /// Who wrote, changed something, came or went.
    std::string username;
    std::string message;
    /// The room as it stands. In a notice of a change, it holds nothing but the changed properties.
    std::optional<LiveRoom> roomTable;
    std::vector<std::string> roomsTable;

    /// Of the user that was asked about.
    std::string customData, locid;
    bool isLobby = false;
};

/// Nothing is answered inside a call. Apart from those of the connection itself, a request made while not connected is
/// dropped and never answered.
class Multiplayer {
public:
    enum class State { connected, connecting, disconnected, disconnecting, recovering };

    enum class Topic {
        /// Also comes unasked, when the connection is lost.
        connect,
        disconnect,
        createRoom,
        deleteRoom,
        joinRoom,
        leaveRoom,
        subscribeRoom,
        unsubscribeRoom,
        liveRoomInfo,
        liveUserInfo,
        allRooms,
        updateProperties,
        sendChat,
        // Notices, which go to everybody in the room, the one who caused them included.
        chatReceived,
        propertiesChanged,
        userJoined,
        userLeft,
    };

    struct Report {
        Topic topic;
        RelayRecord record;
    };

    virtual ~Multiplayer() = default;

    virtual void initialize(const std::string& apiKey, const std::string& secretKey) = 0;
    /// Once a frame: what has arrived since, in order.
    [[nodiscard]] virtual std::vector<Report> pump() = 0;

    virtual void connect(const std::string& username) = 0;
    virtual void disconnect() = 0;
    virtual void recoverConnection() = 0;
    virtual void recoverConnection(int sessionId, const std::string& username) = 0;
    virtual std::optional<int> sessionId() const = 0;

    virtual void createRoom(const std::string& name, const std::string& owner, int maxUsers,
                            const RoomProperties& properties) = 0;
    virtual void deleteRoom(const std::string& roomid) = 0;
    virtual void joinRoom(const std::string& roomid) = 0;
    virtual void joinRoomWithProperties(const RoomProperties& wanted) = 0;
    virtual void joinRoomInRange(int minUsers, int maxUsers, bool isMaxPreferred) = 0;
    virtual void leaveRoom(const std::string& roomid) = 0;
    /// For the notices of a room that one is not in.
    virtual void subscribeRoom(const std::string& roomid) = 0;
    virtual void unsubscribeRoom(const std::string& roomid) = 0;

    virtual void getLiveRoomInfo(const std::string& roomid) = 0;
    virtual void getLiveUserInfo(const std::string& username) = 0;
    virtual void getAllRooms() = 0;

    virtual void updateRoomProperties(const std::string& roomid, const RoomProperties& changed,
                                      const std::vector<std::string>& removed) = 0;
    virtual void sendChat(const std::string& text) = 0;
};

inline constinit Service<Multiplayer> Relaynet;

} // namespace vemdrel
