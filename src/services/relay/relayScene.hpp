// What a scene also derives from in order to play over the network. It hears the events while it is the one shown.
#pragma once

#include "src/services/relay/event.hpp"

namespace vemdrel {

// Hands network events to a scene through one virtual handler per event. The default bodies are
// empty, so a scene overrides just the handlers it needs and silently ignores the rest. A handler
// reads the event by const reference, and its outcome travels inside that event rather than
// through a return value.
class RelayScene {
public:
    virtual ~RelayScene() = default;

    virtual void onConnectDone(const RelayEvent&) {}
    virtual void onDisconnectDone(const RelayEvent&) {}
    virtual void onCreateRoomDone(const RelayEvent&) {}
    virtual void onDeleteRoomDone(const RelayEvent&) {}
    virtual void onJoinRoomDone(const RelayEvent&) {}
    virtual void onLeaveRoomDone(const RelayEvent&) {}
    virtual void onSubscribeRoomDone(const RelayEvent&) {}
    virtual void onUnsubscribeRoomDone(const RelayEvent&) {}
    virtual void onGetLiveRoomInfo(const RelayEvent&) {}
    virtual void onGetLiveUserInfoDone(const RelayEvent&) {}
    virtual void onGetAllRoomsDone(const RelayEvent&) {}
    virtual void onUpdateRoomProperties(const RelayEvent&) {}
    virtual void onSendChatDone(const RelayEvent&) {}
    virtual void onGetFacebookUser(const RelayEvent&) {}
    virtual void ongetFBUserDone(const RelayEvent&) {}
    virtual void onChatReceived(const RelayEvent&) {}
    virtual void onUserChangedRoomProperty(const RelayEvent&) {}
    // `RelayLayer` raises this before `onUserJoinedRoom` for the same notice, so a scene that
    // overrides both acts twice on one arrival. The two leaving handlers pair up likewise.
    virtual void onRivalJoinRoom(const RelayEvent&) {}
    virtual void onUserJoinedRoom(const RelayEvent&) {}
    virtual void onRivalLeaveRoom(const RelayEvent&) {}
    virtual void onUserLeftRoom(const RelayEvent&) {}
    virtual void onNetworkSlow(const RelayEvent&) {}
};

} // namespace vemdrel
