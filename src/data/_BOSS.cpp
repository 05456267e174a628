/*
 * Turns a constant table with one row per guarded stage into the Boss records of BossTable. Each
 * row passes through profileOf(), which makes the opponent's profile, and then gets its lines from
 * cityBossLines(). Names are translated while the table is built, so i18n and _APP must be ready
 * by then, and a later change of language does not reach the records.
 */
#include "src/data/_BOSS.hpp"

#include "src/_APP/_APP.hpp"
#include "src/data/bossLines.hpp"

#include <fmt/core.h>

namespace vemdrel {

namespace {

// Added to hit when the configured language is "en": the boss of stage 2 then has 65 instead of
// 60.
constexpr int kEnglishHitBonus = 5;

struct BossRow {
    int stage;
    const char* name;
    int goal, hit, fast, slow;
    double scorePlus;
    // Number of the cover picture, independent of the stage; bosses 11 and 14 share 8.
    int cover;
    const char* imgBig;
    Vec2 offset;
};

// clang-format off
constexpr BossRow kBosses[] = {
    // stage  name   goal hit fast slow plus cover  imgBig     offset
    { 2, "武鬥家",      2, 60,  1,   4,  0,     1, "fighter", {  0,   0}},
    { 3, "美食家",      2, 65,  1,   4,  0,    16, "cook",    {  0,   0}},
    { 4, "髮型師",      2, 70,  1,   4,  0,    15, "barber",  {  0,   0}},
    { 5, "兔女郎",      3, 60,  2,   5,  0.5,  12, "bunny",   {  0,   0}},
    { 6, "殺手",        3, 75,  0,   3,  0,     4, "6",       {  0,   0}},
    { 7, "藝妓",        4, 70,  0,   4,  0.3,   9, "7",       {  0,   0}},
    { 8, "天使",        4, 75,  0,   3,  0.1,   3, "8",       {-20,   0}},
    { 9, "狂人",        5, 70,  0,   2,  0.4,   2, "9",       {  0,   0}},
    {10, "小魔女",      5, 80,  0,   3,  0,     3, "10",      { 10,   0}},
    {11, "瘋狂國王",    6, 90,  0,   3,  0,     8, "11",      {-13,   0}},
    {12, "海盜",        6, 70,  1,   4,  1.2,   6, "12",      {-20,   0}},
    {13, "獅身人面",    7, 90,  0,   3,  0.3,  18, "13",      {-20,   0}},
    {14, "武僧",        7, 90,  0,   3,  0.2,   8, "14",      { 10,   0}},
    {15, "雅典娜",      8, 96,  0,   3,  0,    11, "15",      { 15, -40}},
    {16, "球員",        8, 80,  0,   2,  0.5,  19, "16",      { 20, -25}},
    {17, "舞者",       10, 60,  3,   6,  2.2,   4, "17",      { 13, -10}},
    {18, "小惡魔",     12, 85,  2,   4,  1,    14, "18",      { 20, -10}},
};
// clang-format on

Robot profileOf(const BossRow& row) {
    return {.name = _(row.name),
            .hit = row.hit + (_APP->language == "en" ? kEnglishHitBonus : 0),
            .fast = row.fast,
            .slow = row.slow,
            .scorePlus = row.scorePlus,
            .picPath = fmt::format("img/avatar/boss/{}.png", row.stage),
            .coverPath = fmt::format("img/cover/{}.jpg", row.cover),
            .isBoss = true,
            .bossID = row.stage};
}

} // namespace

BossTable::BossTable() {
    for (const BossRow& row : kBosses) {
        // Members not named here keep their defaults, so each city boss starts with a reward of 1
        // gem.
        data[row.stage] = {.id = row.stage,
                           .goal = row.goal,
                           .ai = profileOf(row),
                           .imgBig = fmt::format("img/avatar/boss/big/{}.png", row.imgBig),
                           .offset = row.offset};
        // Has to follow the assignment, which replaces the whole record, chat lines included.
        cityBossLines(row.stage).teach(data[row.stage]);
    }
}

} // namespace vemdrel
