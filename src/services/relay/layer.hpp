// What the two network play layers share: the connection, one room, the match's chat, and waiting for all of these.
#pragma once

#include "src/match/game.hpp"
#include "src/services/relay/event.hpp"

namespace vemdrel {

/// Serves one operation at a time, since any completion ends the wait: `layer.joinRoom(id).listen();` inside a task.
/// An operation's callback runs once, after the wait has ended and before the scene hears of it.
class RelayLayer {
public:
    RelayLayer(const RelayLayer&) = delete;
    RelayLayer& operator=(const RelayLayer&) = delete;
    virtual ~RelayLayer();

    /// Every event, on its way to the shown scene. Completions come a timer tick after the service has reported them,
    /// notices at once.
    Signal<RelayEventName, const RelayEvent&> trigger;

    /// Milliseconds of waiting after which "onNetworkSlow" is raised. The wait goes on.
    double timeoutNetworkSlow = 10000;
    bool isWaiting = false;
    std::string action;
    RelayEvent event = relayEvent(RelayCode::ERROR);

    std::optional<std::string> username, roomid;
    Presence userStatus = Presence::leave, rivalStatus = Presence::leave;
    /// By the wall clock.
    std::optional<double> timeUserChangedRoomProperty;

    /// Against a robot, chat stays on the phone.
    Mode mode = Mode::online;
    std::optional<Role> role;
    std::string ha, ga, hs, gs;
    std::optional<int> countdown;
    /// False from `syncTimer` until the rival's countdown has come back.
    bool isSyncTimer = false;

    RelayLayer& connect(const std::string& name, RelayCallback onDone = {});
    RelayLayer& disconnect();

    RelayLayer& createRoom(const std::string& name, const std::string& owner, int maxUsers,
                           const RoomProperties& properties, RelayCallback onDone = {});
    RelayLayer& deleteRoom(const std::string& room = "");
    RelayLayer& joinRoom(const std::string& room = "", RelayCallback onDone = {});
    RelayLayer& joinRoomWithProperties(const RoomProperties& wanted, RelayCallback onDone = {});
    RelayLayer& leaveRoom(const std::string& room, RelayCallback onDone = {});
    RelayLayer& subscribeRoom(const std::string& room = "", RelayCallback onDone = {});
    RelayLayer& unsubscribeRoom(const std::string& room = "");
    RelayLayer& getLiveRoomInfo(const std::string& room = "", RelayCallback onDone = {});
    void getLiveUserInfo(const std::string& name = "", RelayCallback onDone = {});
    void getAllRooms();

    void sendChat(const std::string& text);
    void sendMsg(const std::string& line);
    /// Sends the action strings and asks for the rival's countdown.
    void syncTimer();

    /// Raises a completion as if the service had reported it.
    void triggerServerEvent(RelayEventName name, RelayEvent record);

    void startWaiting(const std::string& name, const std::string& logText = "");
    void stopWaiting();
    /// Raises "onConnectDone" with `TIMEOUT` unless it is stopped. Connecting does not stop it.
    void startTimeout(double ms);
    void stopTimeout();

    void listen() const { _WAIT(*this); }
    void wait(const auto&... what) const { _WAIT(what...); }
    void run(Action body);
    /// Ends every task that `run` started.
    void cancel();

protected:
    /// Where the two layers' lines in the log differ.
    struct Wording {
        std::string_view operationTag, noticeTag, disconnect;
    };

    /// The client must outlive the layer.
    RelayLayer(Multiplayer& client, Wording wording);

    /// A wait has begun, under `action`.
    virtual void onWaitStarted() {}
    /// A completion is about to be raised, and is still to be logged.
    virtual void onCompleted(RelayEventName name, RelayEvent& record) = 0;
    /// A change of the room's properties is about to be announced.
    virtual void onPropertiesChanged(const RelayRecord&) {}

    /// Starts waiting for the service to answer with that event.
    void expect(RelayEventName name, const std::string& operation, RelayCallback onDone = {});
    RelayLayer& sendProperties(const std::string& room, const RoomProperties& changed,
                               const std::vector<std::string>& removed, RelayCallback onDone);
    void receiveProperties(const RelayRecord& notice);

    /// Sends the request. After its own callbacks the layer's record of the reply goes to `onError` or `onSuccess`,
    /// then into `outcome`, and the wait ends.
    void relayRequest(RequestParams params, RelayEvent& outcome, RelayCode onFailure, RelayCallback onError = {},
                      RelayCallback onSuccess = {});
    /// A small file that is always there; `limit` is its time-out.
    static RequestParams networkProbe(double limit);

    /// The callback is skipped once the layer is gone.
    template <class Callback>
    auto guard(Callback callback) const {
        return [life = std::weak_ptr(life), callback = std::move(callback)](const auto&... args) {
            if (!life.expired()) callback(args...);
        };
    }

    Multiplayer& client;
    const Wording wording;
    Timer handleNetworkSlow;

private:
    std::string logTextOf(const std::string& operation) const;
    void receive(const Multiplayer::Report& report);
    void trackMembership(RelayEventName name, const RelayRecord& record);
    void receivePresence(const RelayRecord& notice, Presence presence);
    void receiveChat(const RelayRecord& notice);
    void answerTimer(const Json& message);
    void adoptTimer(const Json& message);

    Timer handleBatchTimeout;
    std::map<RelayEventName, RelayCallback> callbacks;
    std::vector<Task> tasks;
    Subscription frames;
    Ref<bool> life = std::make_shared<bool>();
};

} // namespace vemdrel
