// Checks on what another player's phone has sent, made before any of it is believed.
#pragma once

#include <string_view>

namespace vemdrel {

/// For each round an answer and its second, or "--".
bool isActionString(std::string_view text);
/// For each round three digits, or "---".
bool isBonusString(std::string_view text);
/// Fit to be a round, a level or a second: whole, not negative, and far from overflowing.
bool isCount(double number);

} // namespace vemdrel
