// Builds the game anew around a player record that has just been replaced, and leads on to the hub.
#pragma once

#include "lib/kelvoEx.hpp"
#include "lib/ui/_PROGRESS.hpp"

namespace vemdrel {

/// The only way in. Input is locked from this call until the hub is shown.
void reload();

class Reload : public Scene {
public:
    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;

private:
    void removeAllScene();
    void reloadAllScene();
    void showProgress(double value) { progress->setValue(value, 100, true); }

    Ref<Progress> progress;
};

} // namespace vemdrel
