// The record of a match between two phones, kept in step with its room's properties.
#pragma once

#include "platform/multiplayer.hpp"
#include "src/match/game.hpp"

namespace vemdrel {

struct RelayLookup {
    std::optional<std::string> title;
    bool detectOnline = false;
    /// Milliseconds.
    double delay = 1000;
};

/// To change part of the stage or the rival, change it in a default-made set of options.
struct RelayMatchOptions {
    Mode mode = Mode::online;
    std::optional<Role> role;
    std::optional<RoomProperty> iid;
    RelayLookup lookup;
    Robot ai{.hit = 60, .fast = 4, .slow = 4, .picPath = "img/avatar/m/1.png", .coverPath = "img/cover/1.jpg"};
    Stage game{.name = "台北",
               .round = 5,
               .time = 10,
               .bet = 25,
               .id = 1,
               .stageClass = "A",
               .reward = 50,
               .imgBg = "img/city/taipei.jpg",
               .imgBanner = "img/city/taipei_l.jpg",
               .bannerScale = {0.6, 0.6},
               .bannerOffset = {10, 75}};
    std::optional<QuizSet> quiz;
    std::optional<std::string> ha, ga, hs, gs;
};

/// What starts afresh with every match. A name with h is the host's, one with g the guest's.
struct RelayMatch {
    bool isFinished = false;
    bool isRecovery = false, hostRematch = false, guestRematch = false;
    std::optional<RoomProperty> iid;
    int roundNow = 0;

    /// Every property seen so far. The fields below it are copies of some.
    RoomProperties roomTable;
    std::string roomStatus;
    std::optional<RoomProperty> rid;
    int round = 0;
    std::string hcode, gcode, hfb, gfb;
    int hlv = 1, glv = 1;

    RelayLookup lookup;
    Robot ai;
    Stage game;
    std::optional<Boss> boss;
    QuizSet quiz;

    std::string rivalName, rivalPicPath, rivalCoverPath;
    Dir rivalPicDir = Dir::res, rivalCoverDir = Dir::res;
};

} // namespace vemdrel
