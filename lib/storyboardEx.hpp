// The scene manager: one scene at a time, dialogs above it, and who gets the back key.
#pragma once

#include "engine/service.hpp"
#include "lib/storyboardEx/scene.hpp"
#include "lib/storyboardEx/sceneEffect.hpp"

#include <map>
#include <typeindex>

namespace vemdrel {

/// A row of the table of scenes and dialogs.
struct SceneModule {
    std::string id;
    std::type_index type;
    Ref<Scene> (*make)();
};

template <std::derived_from<Scene> T>
SceneModule sceneModule(std::string id) {
    return {std::move(id), typeid(T), []() -> Ref<Scene> { return std::make_shared<T>(); }};
}

/// An id may leave out its leading "src.". One that names no module is a programming error, and throws.
class Storyboard {
public:
    Storyboard();

    /// The layers from the bottom up, each centred on the screen.
    const Ref<Group> root, hud, overlay, _LAYER_TUTOR;

    /// The scene whose handler last ran outside a task: the default parent of new objects.
    Ref<Scene> activeScene;
    /// The full screen that is shown, from the start of the change to it, and the one before.
    Ref<Scene> displayScene, prevScene;
    /// The shown scene's id and those of the dialogs above it. The last one gets the back key.
    std::vector<std::string> displayHistory;
    bool isGotoSceneRunning = false;
    /// The first runs after the scenes' handlers, the second before them.
    Action applicationSuspend, applicationResume;

    void setModules(std::vector<SceneModule> table) { modules = std::move(table); }
    static std::string getSceneId(const std::string& id);

    /// Dropped while another change runs, and when the scene is shown already. The time defaults to 200 ms, or to none
    /// for `wait`. `onComplete` runs right after `willEnterScene`, before the scene is seen.
    void gotoScene(const std::string& id, SceneEffect effect = SceneEffect::wait, std::optional<double> time = {},
                   const Action& onComplete = {});

    /// Hands the dialog its `params` and shows it, with input locked until its `enterScene` returns. Null, and nothing
    /// changes, when it is shown already.
    template <class T>
    Ref<T> showOverlay(typename T::Params params = {}) {
        auto dialog = loadOverlay<T>();
        if (dialog->isShow) return nullptr;
        dialog->params = std::move(params);
        present(dialog);
        return dialog;
    }
    /// For a dialog that takes no parameters.
    Ref<Scene> showOverlay(const std::string& id);
    void hideOverlay(const std::string& id);
    /// All of them.
    void hideOverlay();

    /// Builds it if it is not loaded, without showing it.
    Ref<Scene> loadScene(const std::string& id) { return load(id, *root); }
    Ref<Scene> loadOverlay(const std::string& id) { return load(id, *overlay); }
    template <class T>
    Ref<T> loadOverlay() {
        return std::static_pointer_cast<T>(loadOverlay(idOf(typeid(T))));
    }

    /// Null when it is not loaded.
    Ref<Scene> getScene(const std::string& id) const;
    template <class T>
    Ref<T> getScene() const {
        return std::static_pointer_cast<T>(getScene(idOf(typeid(T))));
    }
    std::vector<std::string> loadedIds() const;

    void removeScene(const std::string& id);

    /// A layout aid: marks the design area and the area of full-bleed art.
    void showBleed();

private:
    friend class Scene;

    const std::string& idOf(std::type_index type) const;
    Ref<Scene> load(const std::string& id, Group& layer);
    void trigger(Ref<Scene> scene, void (Scene::*handler)());
    void present(const Ref<Scene>& dialog);
    void hide(const Ref<Scene>& scene);
    void putAway(const Ref<Scene>& scene);
    Ref<Scene> topOverlay() const;
    bool onKey(const KeyEvent& event);
    void onSystem(SystemEvent event);

    std::vector<SceneModule> modules;
    std::map<std::string, Ref<Scene>> loaded;
    Subscription keys, systemEvents;
};

inline constinit Service<Storyboard> storyboard;

} // namespace vemdrel
