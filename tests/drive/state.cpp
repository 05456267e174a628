/*
 * Reports where the driven game stands, as short scene names or as one JSON snapshot. It reads the
 * game's global services directly and tests each for null first, so it can be asked before they
 * exist. The same history serves top, which takes its last entry, and state, which takes the
 * entries other than the scene as overlays.
 */
#include "lib/cowork.hpp"
#include "lib/json.hpp"
#include "lib/kelvoEx/lock.hpp"
#include "lib/storyboardEx.hpp"
#include "src/match/_GM.hpp"
#include "src/player/_USER.hpp"
#include "tests/drive/driver.hpp"

namespace vemdrel {

namespace {

std::string shortId(const std::string& id) { return id.starts_with("src.") ? id.substr(4) : id; }

/// The shown scene, then the dialogs above it. The services come to life some frames after launch.
std::vector<std::string> history() {
    std::vector<std::string> ids;
    if (storyboard) std::ranges::transform(storyboard->displayHistory, std::back_inserter(ids), shortId);
    return ids;
}

} // namespace

std::string Driver::top() {
    const auto ids = history();
    return ids.empty() ? "" : ids.back();
}

int Driver::locks() { return inputLock ? inputLock->count() : 0; }

Json Driver::state() {
    const bool hasScene = storyboard && storyboard->displayScene;
    const std::string scene = hasScene ? shortId(storyboard->displayScene->id) : "";
    auto overlays = history();
    // The history names the scene too: with "home" shown and the history "home", "shop", just
    // "shop" remains.
    std::erase(overlays, scene);

    // One flag guards both the game and the result, so outside a match they are null together
    // while their keys stay in the object.
    const bool hasMatch = _GM && _GM->game;
    return {{"scene", hasScene ? Json(scene) : Json()},
            {"overlays", overlays},
            {"locks", locks()},
            {"tasks", _CO ? _CO->total() : 0},
            {"objects", DisplayObject::liveCount()},
            {"user", _USER ? Json::parse(StoredUser(*_USER).json) : Json()},
            {"game", hasMatch ? Json(*_GM->game) : Json()},
            {"result", hasMatch ? Json(_GM->result) : Json()}};
}

} // namespace vemdrel
