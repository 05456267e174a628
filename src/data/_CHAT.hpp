// The phrases of the speech bubbles. Nobody types: players and rivals pick from these.
#pragma once

#include "engine/service.hpp"
#include "src/data/numbered.hpp"

#include <string>

namespace vemdrel {

struct ChatTable {
    ChatTable();

    /// By id, from 1. Translated.
    Numbered<std::string> data;

    /// The ids that suit a speaker who did better, no better, or worse, in the order in which they are unlocked.
    std::vector<int> correct{1, 2, 3, 4, 5, 6, 7};
    std::vector<int> draw{8, 9, 10, 11, 12, 13, 14};
    std::vector<int> wrong{15, 16, 17, 18, 19, 20, 21};
};

inline constinit Service<ChatTable> _CHAT;

} // namespace vemdrel
