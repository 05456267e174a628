// The ways one scene gives way to the next.
#pragma once

#include "engine/displayObject.hpp"

namespace vemdrel {

enum class SceneEffect {
    /// The new scene covers the old one at once; with `waitBack` the old one stays in front until the time is up.
    wait,
    waitBack,
    slideLeft,
    slideRight,
    fadeIn,
    fadeOut,
    coverUp,
    coverUpBack,
    coverDown,
    coverDownBack,
};

/// Places the scenes and starts their tweens. Returns the dimming layer of a cover effect, for removal at the end.
Ref<DisplayObject> startSceneEffect(SceneEffect effect, Group& next, Group* old, double time);

} // namespace vemdrel
