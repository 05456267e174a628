/*
 * Signs the player in to the game network and reports earned achievements to it. On Android
 * signing in means logging out, pausing, logging in and then loading the player; elsewhere the
 * player is loaded directly. unlockAchievement turns an achievement into a rule and an id, and
 * sends a request only if the connection, the id and the rule all allow it.
 */
#include "src/services/_GS.hpp"

#include "engine/engine.hpp"
#include "lib/i18n.hpp"
#include "lib/kelvoEx/log.hpp"
#include "lib/kelvoEx/system.hpp"
#include "platform/gameNetwork.hpp"
#include "src/player/_USER.hpp"

namespace vemdrel {
namespace {

struct Rule {
    std::string key;
    bool isMet;
};

// The limits for wins, losses, games and gold are met on reaching them, so 20 wins are enough for
// win_1. friend_1 has to be exceeded: 50 is too few and 51 will do. It is also the only one that
// uses value.
Rule ruleOf(Achievement achievement, double value) {
    switch (achievement) {
    case Achievement::win_1: return {"win_1", _USER->win >= 20};
    case Achievement::win_2: return {"win_2", _USER->win >= 500};
    case Achievement::lose_1: return {"lose_1", _USER->lose >= 20};
    case Achievement::lose_2: return {"lose_2", _USER->lose >= 200};
    case Achievement::play_1: return {"play_1", _USER->play >= 500};
    case Achievement::gold_1: return {"gold_1", _USER->goldWin >= 100'000'000};
    case Achievement::friend_1: return {"friend_1", value > 50};
    }
    // Reached only by a value outside the enum; the empty rule counts as not met.
    return {};
}

/// A language whose table names no achievements at all uses the game's own ids.
std::optional<std::string> idOf(const std::string& key) {
    const auto table = i18n->achievementIds();
    if (table.android.empty() && table.ios.empty()) return "vemdrel." + key;
    // Once either system has ids, a key that this one lacks gives nothing, and unlockAchievement
    // logs it instead of sending.
    const auto ids = forThisOs(table);
    return ids.contains(key) ? std::optional(ids.at(key)) : std::nullopt;
}

} // namespace

void GameServices::init() {
    echo("[_GS] init...");
    gameNetwork->init([this] { _OS() == Os::android ? signInAfresh(800) : requestLocalPlayer(); });
}

void GameServices::login() { _OS() == Os::android ? signInAfresh(500) : requestLocalPlayer(); }

void GameServices::signInAfresh(double pause) {
    gameNetwork->logout();
    engine->timers.start(pause, [this] { gameNetwork->login([this] { requestLocalPlayer(); }); });
}

void GameServices::requestLocalPlayer() {
    gameNetwork->loadLocalPlayer([this](const GameNetwork::LocalPlayer& player) {
        // A refused sign-in leaves the earlier player and isConnected as they were.
        if (!player.isAuthenticated) return;
        playerID = player.playerID;
        alias = player.alias;
        isConnected = true;
    });
}

bool GameServices::checkConnected() {
    if (_IS_SIMULATOR()) return false;
    // Android is asked anew each time; elsewhere the last successful loadLocalPlayer decides.
    if (_OS() == Os::android) isConnected = gameNetwork->isConnected();
    return isConnected;
}

void GameServices::showAchievementList() {
    if (checkConnected()) gameNetwork->showAchievements();
}

// onDone is dropped without a call when nothing is sent, so callers must not wait for it.
void GameServices::unlockAchievement(Achievement key, double value, Action onDone) {
    const Rule rule = ruleOf(key, value);
    echo("unlockAchievement:{}", rule.key);
    if (!checkConnected()) return;
    const auto id = idOf(rule.key);
    if (!id) return printLine("[ERROR] archivement_id missing:{}", rule.key);
    if (rule.isMet) requestUnlockAchievement(*id, std::move(onDone));
}

void GameServices::requestUnlockAchievement(const std::string& id, Action onDone) {
    // The id is copied into the timer, since the caller's string may be gone when it fires.
    engine->timers.start(1, [id, onDone = std::move(onDone)] {
        gameNetwork->unlockAchievement(id, [onDone] {
            if (onDone) onDone();
        });
    });
}

} // namespace vemdrel
