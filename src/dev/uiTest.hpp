// The label test: one sample each of the plain label and the spacing label.
#pragma once

#include "lib/storyboardEx/scene.hpp"

namespace vemdrel {

class UiTest : public Scene {
public:
    void createScene() override;
};

} // namespace vemdrel
