// The step from a list or a dialog into a match.
#pragma once

#include "src/match/_GM.hpp"

namespace vemdrel {

/// Builds the match record and leaves for the search for the rival.
void enterMatch(GameOptions options);

} // namespace vemdrel
