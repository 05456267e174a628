// One question in one language.
#pragma once

#include <array>
#include <string>

namespace vemdrel::server {

inline constexpr int kLevels = 4;

struct Question {
    int id = 0;
    /// From 1 to kLevels.
    int level = 1;
    std::string category;
    std::string text;
    /// The right one first; the game shuffles them.
    std::array<std::string, 4> options;
    std::string logo;
    std::string sponsor;
    /// Shown in place of the usual line that names the sponsor.
    std::string sponsorLine;
};

} // namespace vemdrel::server
