/*
 * Keeps one table that ties each event name to its text, its RelayScene handler and, where it
 * completes a request, the topic it answers. The layers use completionOf to turn a topic into an
 * event name, and tellShownScene uses the same table to call the handler on the scene being shown.
 */
#include "src/services/relay/event.hpp"

#include "lib/storyboardEx.hpp"
#include "src/services/relay/relayScene.hpp"

#include <algorithm>
#include <array>

namespace vemdrel {
namespace {

using enum RelayEventName;
using Topic = Multiplayer::Topic;

// A row without a topic can't be reached through completionOf; such events are raised by name.
struct EventRow {
    RelayEventName name;
    std::string_view text;
    void (RelayScene::*handler)(const RelayEvent&);
    std::optional<Topic> answers;
};

constexpr EventRow kEvents[] = {
    {onConnectDone, "onConnectDone", &RelayScene::onConnectDone, Topic::connect},
    {onDisconnectDone, "onDisconnectDone", &RelayScene::onDisconnectDone, Topic::disconnect},
    {onCreateRoomDone, "onCreateRoomDone", &RelayScene::onCreateRoomDone, Topic::createRoom},
    {onDeleteRoomDone, "onDeleteRoomDone", &RelayScene::onDeleteRoomDone, Topic::deleteRoom},
    {onJoinRoomDone, "onJoinRoomDone", &RelayScene::onJoinRoomDone, Topic::joinRoom},
    {onLeaveRoomDone, "onLeaveRoomDone", &RelayScene::onLeaveRoomDone, Topic::leaveRoom},
    {onSubscribeRoomDone, "onSubscribeRoomDone", &RelayScene::onSubscribeRoomDone, Topic::subscribeRoom},
    {onUnsubscribeRoomDone, "onUnsubscribeRoomDone", &RelayScene::onUnsubscribeRoomDone, Topic::unsubscribeRoom},
    {onGetLiveRoomInfo, "onGetLiveRoomInfo", &RelayScene::onGetLiveRoomInfo, Topic::liveRoomInfo},
    {onGetLiveUserInfoDone, "onGetLiveUserInfoDone", &RelayScene::onGetLiveUserInfoDone, Topic::liveUserInfo},
    {onGetAllRoomsDone, "onGetAllRoomsDone", &RelayScene::onGetAllRoomsDone, Topic::allRooms},
    {onUpdateRoomProperties, "onUpdateRoomProperties", &RelayScene::onUpdateRoomProperties, Topic::updateProperties},
    {onSendChatDone, "onSendChatDone", &RelayScene::onSendChatDone, Topic::sendChat},
    {onGetFacebookUser, "onGetFacebookUser", &RelayScene::onGetFacebookUser},
    {ongetFBUserDone, "ongetFBUserDone", &RelayScene::ongetFBUserDone},
    {onChatReceived, "onChatReceived", &RelayScene::onChatReceived},
    {onUserChangedRoomProperty, "onUserChangedRoomProperty", &RelayScene::onUserChangedRoomProperty},
    {onRivalJoinRoom, "onRivalJoinRoom", &RelayScene::onRivalJoinRoom},
    {onUserJoinedRoom, "onUserJoinedRoom", &RelayScene::onUserJoinedRoom},
    {onRivalLeaveRoom, "onRivalLeaveRoom", &RelayScene::onRivalLeaveRoom},
    {onUserLeftRoom, "onUserLeftRoom", &RelayScene::onUserLeftRoom},
    {onNetworkSlow, "onNetworkSlow", &RelayScene::onNetworkSlow},
};

/// By the code's number.
constexpr std::array kCodeNames{
    "SUCCESS",          "AUTH_ERROR",    "RESOURCE_NOT_FOUND", "RESOURCE_MOVED",    "BAD_REQUEST",
    "CONNECTION_ERROR", "UNKNOWN_ERROR", "RESULT_SIZE_ERROR",  "SUCCESS_RECOVERED", "CONNECTION_ERROR_RECOVERABLE",
    "TIMEOUT",          "OFFLINE",
};

// The result of the search is dereferenced without a test for the end, so a name added to
// RelayEventName needs a row in kEvents as well.
const EventRow& rowOf(RelayEventName name) { return *std::ranges::find(kEvents, name, &EventRow::name); }

} // namespace

RelayEvent relayEvent(RelayCode code, HttpEvent reply) {
    RelayEvent event;
    event.code = code;
    event.http = std::move(reply);
    return event;
}

std::string_view nameOf(RelayEventName name) { return rowOf(name).text; }

std::optional<std::string_view> nameOf(RelayCode code) {
    const auto number = static_cast<std::size_t>(code);
    // The cast turns a negative code into a huge unsigned number, so this one comparison covers
    // both ends. Code 10 gives "TIMEOUT", while 12 is past the last name and gives nothing.
    if (number >= kCodeNames.size()) return std::nullopt;
    return kCodeNames[number];
}

std::optional<RelayEventName> completionOf(Topic topic) {
    // An empty optional never equals a topic, so rows without one are passed over.
    for (const EventRow& row : kEvents)
        if (row.answers == topic) return row.name;
    return std::nullopt;
}

void tellShownScene(RelayEventName name, const RelayEvent& record) {
    // Holding the scene here keeps it alive until its handler returns, even if the handler puts
    // another scene on display.
    const Ref<Scene> shown = storyboard->displayScene;
    auto* listener = dynamic_cast<RelayScene*>(shown.get());
    if (!listener) return;
    // Set before the call, so the handler already finds its own scene as the active one. It is not
    // put back afterwards.
    storyboard->activeScene = shown;
    (listener->*rowOf(name).handler)(record);
}

} // namespace vemdrel
