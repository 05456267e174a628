// Builds the game anew around a player record that has just been replaced, and leads on to the hub.
#pragma once

#include "lib/kelvoEx.hpp"
#include "lib/ui/_PROGRESS.hpp"

namespace vemdrel {

/// The only way in. Call it holding one count of the input lock, which the scene gives back as it leaves for the hub.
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
