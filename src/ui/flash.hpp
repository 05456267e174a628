// The white flash that announces something new.
#pragma once

#include "engine/displayObject.hpp"

namespace vemdrel {

/// Lights up an area around the group's origin for a second and a half.
void flash(Group& parent, Vec2 size, Action onComplete = {});

} // namespace vemdrel
