// The one table of scene and dialog ids.
#pragma once

#include "lib/storyboardEx.hpp"

namespace vemdrel {

std::vector<SceneModule> sceneTable();

} // namespace vemdrel
