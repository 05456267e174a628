// The bosses that guard the city stages from the second on.
#pragma once

#include "engine/geometry.hpp"
#include "engine/service.hpp"
#include "src/data/robot.hpp"

#include <map>
#include <vector>

namespace vemdrel {

struct BossReward {
    double gem = 0;
    double gold = 0;
    /// A coffee gift code instead.
    bool varmu = false;
};

/// What a boss says after a match, by the result of the *player*. Translated.
struct BossChat {
    std::vector<std::string> win, draw, lose;
};

struct Boss {
    /// The id of the stage it guards; a campaign boss has none.
    std::optional<int> id;
    /// Wins on its stage that beat it.
    int goal = 0;
    Robot ai;
    BossReward reward{.gem = 1};

    /// The large picture of the boss dialogs.
    std::string imgBig;
    double scale = 1;
    Vec2 offset;

    BossChat chat;
    /// What it says on giving way for good. Translated.
    std::vector<std::string> lose;

    /// A campaign dresses the boss dialogs in its own colours.
    std::optional<std::string> icon, bgPattern, desc, descColor;
    /// "Alpah" is how match logs spell it.
    std::optional<double> iconWH, bgPatternAlpah;
};

struct BossTable {
    BossTable();

    /// By the id of the stage guarded, 2 to 18.
    std::map<int, Boss> data;
};

inline constinit Service<BossTable> _BOSS;

} // namespace vemdrel
