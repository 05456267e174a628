// What the network play layers tell a scene.
#pragma once

#include "lib/http.hpp"
#include "platform/multiplayer.hpp"

namespace vemdrel {

enum class RelayEventName {
    onConnectDone,
    onDisconnectDone,
    onCreateRoomDone,
    onDeleteRoomDone,
    onJoinRoomDone,
    onLeaveRoomDone,
    onSubscribeRoomDone,
    onUnsubscribeRoomDone,
    onGetLiveRoomInfo,
    onGetLiveUserInfoDone,
    onGetAllRoomsDone,
    onUpdateRoomProperties,
    onSendChatDone,
    onGetFacebookUser,
    ongetFBUserDone,
    onChatReceived,
    onUserChangedRoomProperty,
    onRivalJoinRoom,
    onUserJoinedRoom,
    onRivalLeaveRoom,
    onUserLeftRoom,
    onNetworkSlow,
};

struct RelayEvent : RelayRecord {
    /// The operation started last, which need not be the one that ended.
    std::string action;
    /// The reply to a helper request, or the one that made a fetch fail.
    HttpEvent http;

    /// A fetched profile and its files.
    std::string fbid;
    Ref<const Json> json;
    std::optional<std::string> picPath, coverPath;
    /// The file of a picture or cover that was fetched on its own.
    std::optional<std::string> picSrc, coverSrc;
    Dir picDir = Dir::tmp, coverDir = Dir::tmp;
};

using RelayCallback = std::function<void(const RelayEvent&)>;

RelayEvent relayEvent(RelayCode code, HttpEvent reply = {});

std::string_view nameOf(RelayEventName name);
/// Nothing for `ERROR`.
std::optional<std::string_view> nameOf(RelayCode code);
/// The event that answers a request; nothing for a notice.
std::optional<RelayEventName> completionOf(Multiplayer::Topic topic);

/// Runs the handler of that name, if the scene is a `RelayScene`.
void tellShownScene(RelayEventName name, const RelayEvent& record);

} // namespace vemdrel
