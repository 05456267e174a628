#include "platform/desktop/standIns/standInGameNetwork.hpp"

#include "engine/engine.hpp"
#include "platform/controls.hpp"
#include "platform/phone.hpp"

#include <fmt/format.h>

#include <set>

namespace vemdrel {
namespace {

void answerSoon(Action answer) { engine->timers.start(100, std::move(answer)); }

} // namespace

void StandInGameNetwork::init(Action onComplete) { login(std::move(onComplete)); }

void StandInGameNetwork::loadLocalPlayer(std::function<void(const LocalPlayer&)> onComplete) {
    answerSoon([this, onComplete = std::move(onComplete)] {
        onComplete(isSignedIn ? LocalPlayer{.isAuthenticated = true, .playerID = "1", .alias = "Alex"} : LocalPlayer{});
    });
}

void StandInGameNetwork::login(Action onComplete) {
    answerSoon([this, onComplete = std::move(onComplete)] {
        isSignedIn = !refusesSignIn;
        onComplete();
    });
}

void StandInGameNetwork::showAchievements() {
    const std::set earned(unlocks.begin(), unlocks.end());
    phone->controls.showAlert("Achievements", earned.empty() ? "None yet" : fmt::format("{}", fmt::join(earned, "\n")),
                              {"OK"});
}

void StandInGameNetwork::unlockAchievement(const std::string& id, Action onComplete) {
    unlocks.push_back(id);
    answerSoon(std::move(onComplete));
}

} // namespace vemdrel
