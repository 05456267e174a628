/*
 * Carries the match's chat and uses the same channel to align the two phones' countdowns.
 * syncTimer sends ASK_TIMER; on the other phone receiveChat passes it to answerTimer, whose
 * RESPONSE_TIMER comes back to adoptTimer here.
 */
#include "src/services/relay/layer.hpp"

#include "lib/json.hpp"
#include "lib/kelvoEx/log.hpp"
#include "src/services/relay/shapes.hpp"

namespace vemdrel {
namespace {

// A value that is not a string, or that fails the check, leaves the target as it was.
void takeIfFit(const Json& value, bool (*isFit)(std::string_view), std::string& target) {
    if (value.is_string() && isFit(value.get_ref<const std::string&>())) target = value;
}

} // namespace

void RelayLayer::sendChat(const std::string& text) {
    echo("{}sendChat...", wording.operationTag);
    action = "sendChat";
    // In robot mode the text comes back as an event one timer tick later, without passing through
    // receiveChat.
    if (mode == Mode::robot)
        triggerServerEvent(RelayEventName::onChatReceived, {{.username = username.value_or(""), .message = text}});
    else
        client.sendChat(text);
}

void RelayLayer::sendMsg(const std::string& line) { sendChat(dumpJson({{"a", "CHAT"}, {"m", line}})); }

void RelayLayer::syncTimer() {
    echo("[server] syncTimer...");
    isSyncTimer = false;
    sendChat(dumpJson({{"a", "ASK_TIMER"}, {"ha", ha}, {"ga", ga}}));
}

void RelayLayer::receiveChat(const RelayRecord& notice) {
    echo("onChatReceived:{}", notice.username);
    // The service sends the player's own texts back too.
    if (notice.username != username) {
        const Json message = parseJson(notice.message).value_or(Json());
        if (field(message, "a") == "ASK_TIMER") answerTimer(message);
        if (field(message, "a") == "RESPONSE_TIMER") adoptTimer(message);
    }
    trigger.emit(RelayEventName::onChatReceived, {notice});
}

/// Each side is believed about its own answers only.
void RelayLayer::answerTimer(const Json& message) {
    // With no role set nothing is taken from the message, but the answer is still sent.
    if (role == Role::host) {
        takeIfFit(field(message, "ga"), isActionString, ga);
        takeIfFit(field(message, "gs"), isBonusString, gs);
    } else if (role == Role::guest) {
        takeIfFit(field(message, "ha"), isActionString, ha);
        takeIfFit(field(message, "hs"), isBonusString, hs);
    }
    Json answer{{"a", "RESPONSE_TIMER"}};
    if (countdown) answer["t"] = *countdown;
    sendChat(dumpJson(answer));
}

void RelayLayer::adoptTimer(const Json& message) {
    const Json& seconds = field(message, "t");
    // A rival without a countdown sends no "t", so isSyncTimer then stays false.
    if (!seconds.is_number() || !isCount(seconds)) return;
    // A received 7 is stored as 8.
    countdown = seconds.get<int>() + 1;
    isSyncTimer = true;
    echo("syncTimer: SUCCESS");
}

} // namespace vemdrel
