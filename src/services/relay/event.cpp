#include "src/services/relay/event.hpp"

#include <algorithm>
#include <array>

namespace vemdrel {
namespace {

using enum RelayEventName;
using Topic = Multiplayer::Topic;

struct EventRow {
    RelayEventName name;
    std::string_view text;
    std::optional<Topic> answers;
};

constexpr EventRow kEvents[] = {
    {onConnectDone, "onConnectDone", Topic::connect},
    {onDisconnectDone, "onDisconnectDone", Topic::disconnect},
    {onCreateRoomDone, "onCreateRoomDone", Topic::createRoom},
    {onDeleteRoomDone, "onDeleteRoomDone", Topic::deleteRoom},
    {onJoinRoomDone, "onJoinRoomDone", Topic::joinRoom},
    {onLeaveRoomDone, "onLeaveRoomDone", Topic::leaveRoom},
    {onSubscribeRoomDone, "onSubscribeRoomDone", Topic::subscribeRoom},
    {onUnsubscribeRoomDone, "onUnsubscribeRoomDone", Topic::unsubscribeRoom},
    {onGetLiveRoomInfo, "onGetLiveRoomInfo", Topic::liveRoomInfo},
    {onGetLiveUserInfoDone, "onGetLiveUserInfoDone", Topic::liveUserInfo},
    {onGetAllRoomsDone, "onGetAllRoomsDone", Topic::allRooms},
    {onUpdateRoomProperties, "onUpdateRoomProperties", Topic::updateProperties},
    {onSendChatDone, "onSendChatDone", Topic::sendChat},
    {onGetFacebookUser, "onGetFacebookUser"},
    {ongetFBUserDone, "ongetFBUserDone"},
    {onChatReceived, "onChatReceived"},
    {onUserChangedRoomProperty, "onUserChangedRoomProperty"},
    {onRivalJoinRoom, "onRivalJoinRoom"},
    {onUserJoinedRoom, "onUserJoinedRoom"},
    {onRivalLeaveRoom, "onRivalLeaveRoom"},
    {onUserLeftRoom, "onUserLeftRoom"},
    {onNetworkSlow, "onNetworkSlow"},
};

/// By the code's number.
constexpr std::array kCodeNames{
    "SUCCESS",          "AUTH_ERROR",    "RESOURCE_NOT_FOUND", "RESOURCE_MOVED",    "BAD_REQUEST",
    "CONNECTION_ERROR", "UNKNOWN_ERROR", "RESULT_SIZE_ERROR",  "SUCCESS_RECOVERED", "CONNECTION_ERROR_RECOVERABLE",
    "TIMEOUT",          "OFFLINE",
};

} // namespace

RelayEvent relayEvent(RelayCode code, HttpEvent reply) {
    RelayEvent event;
    event.code = code;
    event.http = std::move(reply);
    return event;
}

std::string_view nameOf(RelayEventName name) { return std::ranges::find(kEvents, name, &EventRow::name)->text; }

std::optional<std::string_view> nameOf(RelayCode code) {
    const auto number = static_cast<std::size_t>(code);
    if (number >= kCodeNames.size()) return std::nullopt;
    return kCodeNames[number];
}

std::optional<RelayEventName> completionOf(Topic topic) {
    for (const EventRow& row : kEvents)
        if (row.answers == topic) return row.name;
    return std::nullopt;
}

} // namespace vemdrel
