// Loading ahead, so that scenes, dialogs and sounds open at once later.
#pragma once

#include "lib/ui/_PROGRESS.hpp"

namespace vemdrel {

/// Both take a frame for each item, so call them inside a task. The bar moves in whole steps, and may end short of
/// `to`.
void preloadScenes(Progress& bar, double from, double to);
void preloadSounds(Progress& bar, double from, double to);

} // namespace vemdrel
