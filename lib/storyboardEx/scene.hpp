// A full screen or a dialog: a group with the handlers of its life.
#pragma once

#include "engine/displayObject.hpp"

#include <string>

namespace vemdrel {

/// Built once and kept between visits, so each visit starts by putting back what the last one moved. The scene is kept
/// alive while any of its handlers runs.
class Scene : public Group {
public:
    /// The full module path, such as "src.home".
    std::string id;
    /// From the show until the end of the hide.
    bool isShow = false;
    /// Unloads the scene each time it has been hidden.
    bool isAutoRemove = false;

    /// Closes a dialog: locks input, plays `exitScene`, and unlocks.
    void hide();

    /// In these two, whatever is built without a parent lands in the scene.
    virtual void createScene() {}
    virtual void willEnterScene() {}
    /// These two run as tasks, and may wait.
    virtual void enterScene() {}
    virtual void exitScene() {}

    virtual void didExitScene() {}
    virtual void destroyScene() {}
    virtual void androidBack() {}
    virtual void applicationSuspend() {}
    virtual void applicationResume() {}

private:
    friend class Storyboard;
    bool isHiding = false;
};

} // namespace vemdrel
