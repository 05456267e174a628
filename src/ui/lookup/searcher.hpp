// The sonar that beats while the game seems to look for a rival: a row of passing dots, rings, and a count of the
// beats.
#pragma once

#include "engine/tween.hpp"
#include "lib/uiEx.hpp"

#include <array>

namespace vemdrel {

class Searcher : public Group {
public:
    Searcher();

    /// The first beat comes at once.
    void start();
    /// A beat that is under way still sounds.
    void stop(bool instant = false);

private:
    struct Rings {
        Ref<Image> shadow, light;
    };

    void beat();
    void ping();
    void finalize() override { handleCountdown.cancel(); }

    std::array<Ref<Group>, 2> strips;
    std::array<Rings, 10> rings;
    Ref<BitmapText> labelCountdown;
    int counter = 0;
    Timer handleCountdown;
    Tween handleShow;
};

} // namespace vemdrel
