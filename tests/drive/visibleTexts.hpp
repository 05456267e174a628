// Reads the screen as a player would.
#pragma once

#include "engine/displayObject.hpp"

#include <string>

namespace vemdrel {

struct VisibleText {
    std::string text;
    /// The middle of the part that shows, from the screen's centre.
    Vec2 point;
};

using TextFilter = std::function<bool(const std::string&)>;

/// The lettering in one of the screen's trees that is neither hidden, transparent, clipped away nor off the screen,
/// topmost last. What is merely covered still counts. Texts that the filter refuses are not even measured.
std::vector<VisibleText> visibleTexts(const Group& tree, const TextFilter& filter = {});

} // namespace vemdrel
