// The phrases of the speech bubbles. Nobody types: players and rivals pick from these.
#pragma once

#include "engine/service.hpp"
#include "src/data/numbered.hpp"

#include <array>
#include <string>

namespace vemdrel {

struct ChatTable {
    /// Everybody has the first three of each group; the chat skill unlocks the others.
    static constexpr int kFreePhrases = 3;

    ChatTable();

    /// By id, from 1. Translated.
    Numbered<std::string> data;

    /// The ids that suit a speaker who did better, no better, or worse, in the order in which they are unlocked.
    std::vector<int> correct{1, 2, 3, 4, 5, 6, 7};
    std::vector<int> draw{8, 9, 10, 11, 12, 13, 14};
    std::vector<int> wrong{15, 16, 17, 18, 19, 20, 21};

    /// The id at that place, from 0, of each group.
    std::array<int, 3> phrasesAt(int place) const { return {correct[place], draw[place], wrong[place]}; }
};

inline constinit Service<ChatTable> _CHAT;

} // namespace vemdrel
