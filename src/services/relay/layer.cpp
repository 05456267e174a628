/*
 * Turns the multiplayer client's reports into events and keeps the state of the one operation
 * being waited for. Each frame pumps the client, and receive sorts the reports into completions
 * and notices. A completion goes through triggerServerEvent, which one timer tick later ends the
 * wait, runs the callback stored by expect and emits on trigger.
 */
#include "src/services/relay/layer.hpp"

#include "engine/engine.hpp"
#include "lib/kelvoEx/log.hpp"
#include "lib/kelvoEx/timing.hpp"
#include "src/_APP/_APP.hpp"

namespace vemdrel {

using enum RelayEventName;

RelayLayer::RelayLayer(Multiplayer& client, Wording wording) : client(client), wording(wording) {
    client.initialize(_APP->Relaynet.apikey, _APP->Relaynet.secretkey);
    trigger.connect(tellShownScene);
    frames = engine->enterFrame.subscribe([this] {
        // A scene that throws at one report must not cost the others.
        for (const auto& report : this->client.pump()) engine->protect([&] { receive(report); });
    });
}

// The two delays capture this without guard, so they must be cancelled before the layer goes.
RelayLayer::~RelayLayer() {
    handleNetworkSlow.cancel();
    handleBatchTimeout.cancel();
    cancel();
}

void RelayLayer::receive(const Multiplayer::Report& report) {
    using Topic = Multiplayer::Topic;
    const auto& [topic, record] = report;
    if (const auto name = completionOf(topic)) {
        // Membership is updated first, so callbacks and scene handlers see the new state.
        trackMembership(*name, record);
        triggerServerEvent(*name, {record});
    }
    if (topic == Topic::chatReceived) receiveChat(record);
    if (topic == Topic::propertiesChanged) receiveProperties(record);
    if (topic == Topic::userJoined) receivePresence(record, Presence::join);
    if (topic == Topic::userLeft) receivePresence(record, Presence::leave);
}

void RelayLayer::triggerServerEvent(RelayEventName name, RelayEvent record) {
    // The hook gets the record by reference, so its changes reach the stored event, the callback
    // and the scene.
    onCompleted(name, record);
    // Set at once, while listeners hear a tick later. If two completions arrive in one frame,
    // event already holds the second when the first is told, so listeners should use the record
    // they are given.
    event = record;
    engine->timers.start(1, guard([this, name, record] {
                             stopWaiting();
                             // The slot is emptied before the call, so the callback can start the
                             // same operation again without its new callback being lost.
                             if (const auto onDone = std::exchange(callbacks[name], {})) onDone(record);
                             trigger.emit(name, record);
                         }));
}

void RelayLayer::expect(RelayEventName name, const std::string& operation, RelayCallback onDone) {
    // Callbacks are kept by event name, so a second request of the same kind replaces the callback
    // of the first.
    callbacks[name] = std::move(onDone);
    startWaiting(operation, logTextOf(operation));
}

std::string RelayLayer::logTextOf(const std::string& operation) const {
    if (operation == "connect") return "connecting...";
    if (operation == "disconnect") return std::string(wording.disconnect);
    // An update is logged by its caller, which may not send it at all.
    return operation == "updateRoomProperties" ? "" : operation + "...";
}

void RelayLayer::startWaiting(const std::string& name, const std::string& logText) {
    if (!logText.empty()) echo("{}{}", wording.operationTag, logText);
    action = name;
    isWaiting = true;
    handleNetworkSlow.cancel();
    handleNetworkSlow = delay(timeoutNetworkSlow, [this] {
        echo("onNetworkSlow:{}", action);
        RelayEvent slow;
        slow.action = action;
        trigger.emit(onNetworkSlow, slow);
    });
    onWaitStarted();
}

void RelayLayer::stopWaiting() {
    handleNetworkSlow.cancel();
    isWaiting = false;
}

void RelayLayer::startTimeout(double ms) {
    handleBatchTimeout.cancel();
    echo("{}startTimeout...", wording.noticeTag);
    handleBatchTimeout = delay(ms, [this, ms] {
        echo("startTimeout:{}", ms);
        triggerServerEvent(onConnectDone, relayEvent(RelayCode::TIMEOUT));
    });
}

void RelayLayer::stopTimeout() {
    echo("{}stopTimeout...", wording.noticeTag);
    handleBatchTimeout.cancel();
}

void RelayLayer::run(Action body) {
    // Finished tasks are dropped only here, which keeps the list from growing with every run.
    std::erase_if(tasks, [](const Task& task) { return !task.isActive(); });
    tasks.push_back(_SYNC(std::move(body)));
}

void RelayLayer::cancel() {
    // The list is emptied first, so a task added during the loop goes into a fresh list and
    // doesn't disturb the iteration.
    for (const Task& task : std::exchange(tasks, {})) _CO->cancel(task);
}

void RelayLayer::relayRequest(RequestParams params, RelayEvent& outcome, RelayCode onFailure, RelayCallback onError,
                              RelayCallback onSuccess) {
    // The outcome is captured by reference and guard checks only the layer's life, so outcome must
    // live at least as long as the layer or the request.
    params.onComplete =
        guard([this, &outcome, onFailure, onError = std::move(onError), onSuccess = std::move(onSuccess),
               onComplete = params.onComplete](const HttpEvent& reply) {
            const RelayEvent record = relayEvent(reply.isError ? onFailure : RelayCode::SUCCESS, reply);
            // A callback that throws must not leave the layer waiting for ever.
            if (const RelayCallback& told = reply.isError ? onError : onSuccess) engine->protect([&] { told(record); });
            outcome = record;
            stopWaiting();
            if (onComplete) onComplete(reply);
        });
    httpRequest(std::move(params));
}

RequestParams RelayLayer::networkProbe(double limit) { return {.url = _APP->url.detectNetwork, .timeout = limit}; }

} // namespace vemdrel
