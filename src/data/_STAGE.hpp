// The eighteen city stages: where matches are played, and for what stakes.
#pragma once

#include "engine/geometry.hpp"
#include "engine/service.hpp"
#include "src/data/numbered.hpp"

#include <optional>
#include <string>

namespace vemdrel {

struct Stage {
    /// Translated.
    std::string name;
    /// The base name of its pictures.
    std::string img;
    /// Questions in a match.
    int round = 0;
    /// Seconds for each.
    int time = 0;
    /// The entry fee.
    double bet = 0;
    /// Each question's level is drawn from these.
    std::vector<int> quizlv;
    double expWin = 0;
    double expLose = 0;

    /// A campaign stage has no id and no class letter.
    std::optional<int> id;
    std::string stageClass;
    std::optional<int> bossID;
    /// The prize that is shown.
    double reward = 0;
    std::string imgBg, imgCover, imgBanner;
    Vec2 bannerScale{0.8, 0.8};
    Vec2 bannerOffset;
    /// Whose questions are asked: a language, or a sponsor's own source.
    std::string quizSrc;
    /// Played instead of the usual match music.
    std::optional<std::string> music;
    /// Campaign stages only: the name under which the player record keeps their statistics.
    std::optional<std::string> campaign;
};

struct StageTable {
    /// In the active language, which also chooses the first city.
    StageTable();

    /// By id, from 1.
    Numbered<Stage> data;
};

inline constinit Service<StageTable> _STAGE;

} // namespace vemdrel
