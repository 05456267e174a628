/*
 * Builds scenes and dialogs from a table on first use, keeps them by id, and runs their handlers
 * as they are shown, hidden and removed. A change of screen or dialog locks input, starts its
 * handlers and leaves a task to finish the work and unlock, so each lock needs its matching unlock
 * on every path. Full screens pass through `gotoScene`, dialogs through `present` and `hide`, and
 * both end in `putAway`. `displayHistory` decides whether a dialog or the screen gets the back
 * key.
 */
#include "lib/storyboardEx.hpp"

#include "engine/engine.hpp"
#include "lib/cowork.hpp"
#include "lib/kelvoEx/lock.hpp"
#include "lib/kelvoEx/log.hpp"
#include "lib/kelvoEx/system.hpp"
#include "lib/uiEx.hpp"

#include <stdexcept>

namespace vemdrel {
namespace {

// With the layer's origin at the centre of the screen, a scene at 0, 0 is centred too.
Ref<Group> newLayer() {
    auto layer = std::make_shared<Group>();
    const Vec2 centre = engine->screen.size * 0.5;
    set(layer, {.parent = engine->screen.stage, .x = centre.x, .y = centre.y});
    return layer;
}

/// A finger that is already down gets past the lock, and would work a button of the screen that is being covered.
void takeInputAway() {
    lockScreen();
    engine->screen.cancelTouch();
}

void announce(const Scene& scene) {
    echo("show...{}", scene.id);
    printMemUsage();
}

} // namespace

void Scene::hide() { storyboard->hide(std::static_pointer_cast<Scene>(shared_from_this())); }

// The layers join the stage in the order of their declaration, which makes `root` the lowest. Keys
// and system events are subscribed to only after all four exist.
Storyboard::Storyboard()
    : root(newLayer()), hud(newLayer()), overlay(newLayer()), _LAYER_TUTOR(newLayer()),
      keys(engine->key.subscribe([this](const KeyEvent& event) { return onKey(event); })),
      systemEvents(engine->system.subscribe([this](SystemEvent event) { onSystem(event); })) {
    setContentSize(engine->screen.size);
}

std::string Storyboard::getSceneId(const std::string& id) { return id.starts_with("src.") ? id : "src." + id; }

const std::string& Storyboard::idOf(std::type_index type) const {
    const auto module = std::ranges::find(modules, type, &SceneModule::type);
    if (module == modules.end()) throw std::logic_error("[ERROR] Missing scene id");
    return module->id;
}

Ref<Scene> Storyboard::getScene(const std::string& id) const {
    const auto found = loaded.find(getSceneId(id));
    return found == loaded.end() ? nullptr : found->second;
}

std::vector<std::string> Storyboard::loadedIds() const {
    std::vector<std::string> ids;
    ids.reserve(loaded.size());
    for (const auto& [id, scene] : loaded) ids.push_back(id);
    return ids;
}

// `layer` matters only for the first build; a scene that is loaded already stays where it is. Ids
// in the table need their "src.", since the lookup adds it to `id`.
Ref<Scene> Storyboard::load(const std::string& id, Group& layer) {
    if (auto scene = getScene(id)) return scene;
    const auto module = std::ranges::find(modules, getSceneId(id), &SceneModule::id);
    if (module == modules.end()) throw std::logic_error("no scene is called " + id);

    echo("load...{}", module->id);
    // Entered in `loaded` before `createScene` runs, so a lookup of this id from within that
    // handler finds the scene instead of building a second one.
    auto scene = loaded[module->id] = module->make();
    scene->id = module->id;
    set(scene, {.parent = &layer, .x = 2 * _W, .isVisible = false});
    trigger(scene, &Scene::createScene);
    return scene;
}

// Takes the scene by value so that it outlives its handler, even if the handler removes it. A null
// scene is skipped, which lets callers pass `displayScene` or `topOverlay` unchecked.
void Storyboard::trigger(Ref<Scene> scene, void (Scene::*handler)()) {
    if (!scene) return;
    activeScene = scene;
    engine->protect([scene = std::move(scene), handler] { (*scene.*handler)(); });
}

void Storyboard::gotoScene(const std::string& id, SceneEffect effect, std::optional<double> time,
                           const Action& onComplete) {
    if (isGotoSceneRunning || (displayScene && displayScene->id == getSceneId(id))) return;
    const Ref<Scene> old = displayScene;
    // An unknown id throws here, before the flag is set or input is locked.
    const Ref<Scene> next = loadScene(id);
    isGotoSceneRunning = true;
    takeInputAway();

    if (old) std::erase(displayHistory, old->id);
    // Pushed last, so the new scene gets the back key even if dialogs are still listed.
    displayHistory.push_back(next->id);
    prevScene = old;
    displayScene = next;
    trigger(next, &Scene::willEnterScene);
    engine->protect(onComplete);

    // The old scene's `exitScene` and the new one's `enterScene` may overlap, as neither waits for
    // the other.
    const Task exit = old ? _SYNC([old] { old->exitScene(); }) : Task();
    next->isShow = true;
    set(next, {.scale = 1, .alpha = 1, .isVisible = true, .toFront = true});
    _SYNC([next] { next->enterScene(); });

    const double duration = time.value_or(effect == SceneEffect::wait ? 0 : 200);
    const auto dim = startSceneEffect(effect, *next, old.get(), duration);
    _SYNC([this, old, next, exit, dim, duration] {
        _WAIT(duration + 20);
        // `exitScene` may take longer than the tweens, and the old scene must not be put away
        // before it has finished. `enterScene` is not waited for, so input can be unlocked while
        // it still runs.
        _WAIT([&] { return exit.isActive(); });
        if (old) putAway(old);
        if (dim) dim->removeSelf();
        // Cleared after `putAway`, so a `gotoScene` called from `didExitScene` is dropped.
        isGotoSceneRunning = false;
        unlockScreen();
        announce(*next);
    });
}

Ref<Scene> Storyboard::showOverlay(const std::string& id) {
    auto dialog = loadOverlay(id);
    if (dialog->isShow) return nullptr;
    present(dialog);
    return dialog;
}

void Storyboard::present(const Ref<Scene>& dialog) {
    takeInputAway();
    displayHistory.push_back(dialog->id);
    trigger(dialog, &Scene::willEnterScene);
    // Unlike in `gotoScene`, the unlock waits for `enterScene`, so a dialog that waits in there
    // holds input locked that long.
    _SYNC([dialog] {
        engine->protect([&] { dialog->enterScene(); });
        unlockScreen();
        announce(*dialog);
    });
    dialog->isShow = true;
    set(dialog, {.x = 0, .y = 0, .isVisible = true, .toFront = true});
}

void Storyboard::hide(const Ref<Scene>& scene) {
    // `isHiding` stays set until `putAway`, so a second call while `exitScene` waits neither locks
    // again nor runs the handler twice.
    if (!scene->isShow || std::exchange(scene->isHiding, true)) return;
    lockScreen();
    // Leaves the history at once, but `isShow` stays true until `putAway`, so the dialog cannot be
    // shown again before then.
    std::erase(displayHistory, scene->id);
    _SYNC([this, scene] {
        // `removeScene` may have taken the scene away before this task gets here. The handler is
        // then skipped, but the unlock below must still happen.
        if (!scene->isRemoved()) engine->protect([&] { scene->exitScene(); });
        putAway(scene);
        unlockScreen();
    });
}

void Storyboard::putAway(const Ref<Scene>& scene) {
    // Cleared first, so that when `removeScene` is called below, its `hide` returns at once.
    scene->isShow = scene->isHiding = false;
    if (scene->isRemoved()) return;
    set(scene, {.x = 2 * _W, .y = 0, .scale = 1, .isVisible = false});
    trigger(scene, &Scene::didExitScene);
    if (!scene->isAutoRemove) return;
    removeScene(scene->id);
    printMemUsage();
}

void Storyboard::hideOverlay(const std::string& id) {
    if (const auto dialog = getScene(id)) hide(dialog);
}

void Storyboard::hideOverlay() {
    // Dialogs that are loaded but not shown are children too; `hide` passes over them.
    for (const auto& child : overlay->children())
        if (const auto dialog = std::dynamic_pointer_cast<Scene>(child)) hide(dialog);
}

void Storyboard::removeScene(const std::string& id) {
    const auto scene = getScene(id);
    if (!scene) return;
    echo("remove...{}", scene->id);
    hide(scene);
    // `trigger` makes this scene the active one, so the roles can only be cleared afterwards.
    trigger(scene, &Scene::destroyScene);
    for (Ref<Scene>* role : {&activeScene, &displayScene, &prevScene})
        if (*role == scene) role->reset();
    loaded.erase(scene->id);
    scene->removeSelf();
}

void Storyboard::showBleed() {
    const Ref<Group> stage = engine->screen.stage;
    _RECT({.parent = stage, .x = _CX, .y = _CY, .w = _SW, .h = _MH, .bg = {0, 0, 255, 90}});
    _RECT({.parent = stage, .x = _CX, .y = _CY, .w = _MW, .h = _SH, .bg = {255, 0, 0, 90}});
}

// Null when the shown scene itself is last in the history, and also before any scene is shown.
Ref<Scene> Storyboard::topOverlay() const {
    if (!displayScene || displayHistory.empty() || displayHistory.back() == displayScene->id) return nullptr;
    return getScene(displayHistory.back());
}

bool Storyboard::onKey(const KeyEvent& event) {
    // While input is locked every key is swallowed, so back cannot interrupt a change.
    if (isScreenLocked()) return true;
    const bool isBack = event.keyName == "back" || (event.keyName == "b" && _IS_SIMULATOR());
    if (!isBack || event.phase != KeyEvent::Phase::up) return false;
    const auto dialog = topOverlay();
    trigger(dialog ? dialog : displayScene, &Scene::androidBack);
    return true;
}

void Storyboard::onSystem(SystemEvent event) {
    // Scenes have heard of the suspend that comes first.
    if (event == SystemEvent::applicationExit) return;
    const bool isResume = event == SystemEvent::applicationResume;
    const auto handler = isResume ? &Scene::applicationResume : &Scene::applicationSuspend;
    if (isResume) engine->protect(applicationResume);
    // Only the topmost dialog hears of it, not those beneath. The shown scene comes second and so
    // ends up as `activeScene`.
    trigger(topOverlay(), handler);
    trigger(displayScene, handler);
    if (!isResume) engine->protect(applicationSuspend);
}

} // namespace vemdrel
