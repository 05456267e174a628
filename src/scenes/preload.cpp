/*
 * Loads the configured scenes, dialogs and sounds one by one, moving the progress bar before each
 * and waiting a frame so that the new value can be drawn before the load holds things up.
 */
#include "src/scenes/preload.hpp"

#include "lib/kelvoEx.hpp"
#include "src/_APP/_APP.hpp"

namespace vemdrel {
namespace {

template <class Item>
void loadEach(const std::vector<Item>& items, Progress& bar, double from, double to, void (*load)(const Item&)) {
    double value = from;
    for (const Item& item : items) {
        // Steps are whole numbers: from 20 to 80 with 7 items each adds 8, so the bar ends at 76
        // and the caller sets the final value. An empty list never gets to the division.
        value += std::floor((to - from) / static_cast<double>(items.size()));
        bar.setValue(value, 100, true);
        _WAIT();
        load(item);
    }
}

void loadSceneOrDialog(const std::string& id) {
    if (id.find(".dialog") != std::string::npos)
        storyboard->loadOverlay(id);
    else
        storyboard->loadScene(id);
}

void loadNamedSound(const Config::NamedSound& sound) { loadMusic(sound.name, sound.path); }

} // namespace

void preloadScenes(Progress& bar, double from, double to) {
    loadEach(_APP->preloadScene, bar, from, to, loadSceneOrDialog);
}

void preloadSounds(Progress& bar, double from, double to) {
    loadEach(_APP->preloadSound, bar, from, to, loadNamedSound);
}

} // namespace vemdrel
