// The network play layer that keeps no match of its own: it passes a room's properties and chat on to the scene.
#pragma once

#include "src/services/relay/layer.hpp"
#include "src/services/relay/profile.hpp"

namespace vemdrel {

inline constexpr RelayCode _RELAYNET_SUCCESS = RelayCode::SUCCESS;
inline constexpr RelayCode _RELAYNET_AUTH_ERROR = RelayCode::AUTH_ERROR;
inline constexpr RelayCode _RELAYNET_RESOURCE_NOT_FOUND = RelayCode::RESOURCE_NOT_FOUND;
inline constexpr RelayCode _RELAYNET_RESOURCE_MOVED = RelayCode::RESOURCE_MOVED;
inline constexpr RelayCode _RELAYNET_BAD_REQUEST = RelayCode::BAD_REQUEST;
inline constexpr RelayCode _RELAYNET_CONNECTION_ERROR = RelayCode::CONNECTION_ERROR;
inline constexpr RelayCode _RELAYNET_UNKNOWN_ERROR = RelayCode::UNKNOWN_ERROR;
inline constexpr RelayCode _RELAYNET_RESULT_SIZE_ERROR = RelayCode::RESULT_SIZE_ERROR;
inline constexpr RelayCode _RELAYNET_SUCCESS_RECOVERED = RelayCode::SUCCESS_RECOVERED;
inline constexpr RelayCode _RELAYNET_CONNECTION_ERROR_RECOVERABLE = RelayCode::CONNECTION_ERROR_RECOVERABLE;
inline constexpr RelayCode _RELAYNET_TIMEOUT = RelayCode::TIMEOUT;
inline constexpr RelayCode _RELAYNET_OFFLINE = RelayCode::OFFLINE;

class RoomRelay : public RelayLayer {
public:
    explicit RoomRelay(Multiplayer& client = *Relaynet);

    static std::optional<std::string_view> getCodeString(RelayCode code) { return nameOf(code); }

    RelayLayer& recoverConnection();
    RelayLayer& recoverConnectionWithSessionID(int sessionId, const std::string& name);
    std::optional<int> getSessionID() const { return client.sessionId(); }

    void joinRoomInRange(int minUsers, int maxUsers, bool isMaxPreferred);
    /// Does nothing while the match manager runs a match against a robot.
    RelayLayer& updateRoomProperties(const std::string& room, const RoomProperties& changed,
                                     const std::vector<std::string>& removed = {}, RelayCallback onDone = {});

    /// These three raise nothing: `event` holds the outcome.
    RelayLayer& httpRequest(RequestParams params);
    RelayLayer& jsonRequest(RequestParams params);
    RelayLayer& detectNetwork(double limit);

    /// A picture that cannot be had is left out; only a missing profile is a failure.
    RelayLayer& getFacebookUser(const std::string& fbid, ProfileOptions options = {});

private:
    void onWaitStarted() override;
    void onCompleted(RelayEventName name, RelayEvent& record) override;
    RelayLayer& request(const std::string& operation, RequestParams params);
};

/// Opened by the scene that wants it: `Provided<RoomRelay> layer{_RELAYNET};`.
inline constinit Service<RoomRelay> _RELAYNET;

} // namespace vemdrel
