/*
 * Plays a game network from two pieces of state, the sign-in flag and the list of unlocks.
 * Requests with a completion are answered through `answerSoon`, so callers meet the same delay as
 * with a real network.
 */
#include "platform/desktop/standIns/standInGameNetwork.hpp"

#include "engine/engine.hpp"
#include "platform/controls.hpp"
#include "platform/phone.hpp"

#include <algorithm>

namespace vemdrel {
namespace {

/// What a real network's console would hold for each id.
constexpr std::pair<const char*, const char*> kTitles[] = {
    {"vemdrel.win_1", "Win 20 matches"},          {"vemdrel.win_2", "Win 500 matches"},
    {"vemdrel.lose_1", "Lose 20 matches"},        {"vemdrel.lose_2", "Lose 200 matches"},
    {"vemdrel.play_1", "Play 500 matches"},       {"vemdrel.gold_1", "Win 100 million coins"},
    {"vemdrel.friend_1", "Have over 50 friends"},
};

// The timer, 100 ms, keeps the completion out of the caller's own call, as `GameNetwork` promises.
void answerSoon(Action answer) { engine->timers.start(100, std::move(answer)); }

} // namespace

void StandInGameNetwork::init(Action onComplete) { login(std::move(onComplete)); }

void StandInGameNetwork::loadLocalPlayer(std::function<void(const LocalPlayer&)> onComplete) {
    // The flag is read when the answer is due, not when it is asked for: a `logout` in between
    // yields the default, unauthenticated player.
    answerSoon([this, onComplete = std::move(onComplete)] {
        onComplete(isSignedIn ? LocalPlayer{.isAuthenticated = true, .playerID = "1", .alias = "Alex"} : LocalPlayer{});
    });
}

void StandInGameNetwork::login(Action onComplete) {
    answerSoon([this, onComplete = std::move(onComplete)] {
        // Set before the completion runs, so that `isConnected` is already right inside it. A
        // refusal also ends an earlier sign-in.
        isSignedIn = !refusesSignIn;
        onComplete();
    });
}

void StandInGameNetwork::showAchievements() {
    std::string list;
    for (const auto& [id, title] : kTitles) {
        if (!list.empty()) list += '\n';
        list.append(std::ranges::count(unlocks, id) > 0 ? "★ " : "☆ ").append(title);
    }
    phone->controls.showAlert("Achievements", list, {"OK"});
}

void StandInGameNetwork::unlockAchievement(const std::string& id, Action onComplete) {
    // Recorded at once, before the completion, and without asking whether the player is signed in.
    unlocks.push_back(id);
    answerSoon(std::move(onComplete));
}

} // namespace vemdrel
