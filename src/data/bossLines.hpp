// What the bosses say. A line must fit a speech bubble in every language: nine characters, or 22 Latin ones.
#pragma once

#include "src/data/_BOSS.hpp"

#include <array>

namespace vemdrel {

/// By the player's result, in the source language.
struct BossLines {
    std::array<const char*, 3> win;
    const char* draw;
    std::array<const char*, 3> lose;
    /// On giving way for good.
    const char* pass;

    /// Gives them to the boss, translated.
    void teach(Boss& boss) const;
};

const BossLines& cityBossLines(int stageID);
const BossLines& campaignBossLines(int entry);

} // namespace vemdrel
