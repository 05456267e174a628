// The game's own fragment filters.
#pragma once

#include "engine/filters.hpp"

namespace vemdrel {

/// Gentle ripples. `h` and `v` enlarge the picture, which leaves the waves room at its edges.
Filter waterFilter();
/// An old blue screen with stripes of depth `p1` and frequency `p2`, brightened by `p3`.
Filter monitorFilter();

} // namespace vemdrel
