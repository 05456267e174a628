/*
 * Builds the campaign table from three compact rows, one per athlete. The constructor numbers each
 * row, and bossOf and stageOf expand it into a Boss and a Stage. The number also picks the boss's
 * lines and ends the stage's campaign name, so rows cannot change places unless the lines in
 * bossLines.cpp do too.
 */
#include "src/data/campaign.hpp"

#include "lib/i18n.hpp"
#include "src/data/bossLines.hpp"

#include <fmt/core.h>

namespace vemdrel {

namespace {

// The columns round, time, bet and quizlv go to the stage, and the others to the boss.
struct CampaignRow {
    const char* name;
    int goal, hit, fast, slow;
    int picture;
    Vec2 offset;
    int round, time;
    double bet;
    std::vector<int> quizlv;
};

std::vector<CampaignRow> athletes() {
    // clang-format off
    return {
        // name    goal hit fast slow picture  offset   round time   bet  quizlv
        {"籃球選手",  2, 55,  1,   4,    2,   { 30, 10},   4,  10,   100, {1, 2}},
        {"賽跑選手",  3, 70,  1,   6,    1,   { 25,  0},   6,  10,   400, {1, 2, 3}},
        {"射箭選手",  5, 80,  0,   4,    7,   {-10,  0},   6,   8,  1000, {2, 3, 4}},
    };
    // clang-format on
}

Boss bossOf(const CampaignRow& row, int entry) {
    Boss boss{.goal = row.goal,
              .ai = {.name = _(row.name),
                     .hit = row.hit,
                     .fast = row.fast,
                     .slow = row.slow,
                     .picPath = fmt::format("campaign/kavo/pic_{}.png", row.picture),
                     .coverPath = "campaign/kavo/cover_2.jpg",
                     .isBoss = true},
              .imgBig = fmt::format("campaign/kavo/avatar_{}.png", row.picture),
              .scale = 0.9,
              .offset = row.offset,
              .icon = "campaign/kavo/icon.png",
              .bgPattern = "campaign/kavo/pattern.jpg",
              .desc = "",
              .descColor = "#FD0A81",
              .iconWH = 32,
              .bgPatternAlpah = 1};
    // Fills boss.chat and boss.lose, which the initializer above leaves blank.
    campaignBossLines(entry).teach(boss);
    return boss;
}

// The reward is twice the bet: the first row's bet of 100 gives 200.
Stage stageOf(const CampaignRow& row, int entry) {
    return {.name = "KAVO",
            .round = row.round,
            .time = row.time,
            .bet = row.bet,
            .quizlv = row.quizlv,
            .expWin = 16,
            .expLose = 8,
            .reward = 2 * row.bet,
            .imgBg = "campaign/kavo/bg_1.jpg",
            .imgCover = "campaign/kavo/cover_1.jpg",
            .imgBanner = "campaign/kavo/tile_2.jpg",
            .quizSrc = "zh_tw_kavo",
            .music = "kavo",
            .campaign = fmt::format("kavo{}", entry)};
}

} // namespace

CampaignTable::CampaignTable() {
    for (const CampaignRow& row : athletes()) {
        // Taken before the append, so the first row gets 1, the number its entry will have in
        // data.
        const int entry = data.size() + 1;
        data.append({bossOf(row, entry), stageOf(row, entry)});
    }
}

} // namespace vemdrel
