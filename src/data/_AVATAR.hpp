// The portraits that players choose from and robots are given.
#pragma once

#include "engine/service.hpp"
#include "src/data/numbered.hpp"
#include "src/data/robot.hpp"

namespace vemdrel {

struct Avatar {
    int id = 0;
    Gender gender{};
    std::string pic;
};

struct AvatarTable {
    /// The portrait of someone who never chose one.
    static constexpr int kDefault = 3;

    AvatarTable();

    /// By id, from 1, in the order of the picker.
    Numbered<Avatar> data;
    /// The ids of each gender.
    std::vector<int> m, f, n;
};

inline constinit Service<AvatarTable> _AVATAR;

} // namespace vemdrel
