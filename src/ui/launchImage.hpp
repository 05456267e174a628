// The picture that is on screen from the first frame until the first scene covers it.
#pragma once

#include "engine/service.hpp"
#include "engine/shape.hpp"

namespace vemdrel {

inline constinit Service<Shape> _LAUNCH_IMG;

/// Names it `_LAUNCH_IMG` until it is removed. Needs nothing but the engine.
void showLaunchImage();
void removeLaunchImage();

} // namespace vemdrel
