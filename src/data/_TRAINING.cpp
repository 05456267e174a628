/*
 * Holds the price list of the trainable skills and turns it into TrainingTable. Each SkillRow
 * carries raw texts and a list of LevelRow entries; the constructor translates the name, completes
 * the icon path and writes one finished description per level, with that level's value filled in.
 * Ids follow from the order of the rows, 1 for the first, so a row added in the middle shifts the
 * ids after it. Texts keep the language in force at construction.
 */
#include "src/data/_TRAINING.hpp"

#include "lib/i18n.hpp"

#include <fmt/core.h>

namespace vemdrel {

namespace {

// What one level costs and brings. Gold, gem and seconds are passed on as one group, value
// separately; no time in the table exceeds 84'000 seconds, which is 23 hours and 20 minutes.
struct LevelRow {
    double gold, gem, seconds;
    int value;
};

struct SkillRow {
    const char* name;
    const char* icon;
    int opensAt;
    SkillEffect effect;
    // Printf style: %d takes LevelRow::value and %% prints one percent sign, so the 5 of the first
    // level ends as "+5%".
    const char* descFormat;
    std::vector<LevelRow> levels;
};

// Levels are listed from the lowest. The values of the chat skill are running totals over the
// three groups of ChatTable: 7 phrases each, less kFreePhrases = 3, leave 4 places to unlock, so
// its 4 levels give 3, 6, 9 and 12 phrases.
std::vector<SkillRow> skillRows() {
    // clang-format off
    return {
        {"反應力", "score", 2, SkillEffect::scorePlus, "回合得分增加+%d%%", {
            //    gold  gem  seconds  value
            {      250,   0,      10,     5},
            {      500,   2,     120,     8},
            {    1'000,   3,     300,    10},
            {    2'000,   4,     600,    13},
            {    4'000,   5,   3'600,    15},
            {    8'000,   6,   7'200,    18},
            {   16'000,   7,  14'400,    20},
            {   32'000,   8,  28'800,    23},
            {   64'000,   9,  48'000,    25},
            {  100'000,  10,  84'000,    28},
            {  200'000,  11,  84'000,    30},
            {  400'000,  12,  84'000,    33},
            {  800'000,  13,  84'000,    35},
            {1'600'000,  14,  84'000,    38},
            {3'200'000,  15,  84'000,    40},
        }},
        {"投資", "bankLimit", 4, SkillEffect::bankLimit, "銀行金幣上限+%d%%", {
            {      250,   0,     600,   100},
            {      500,   0,   1'200,   200},
            {    1'500,   1,   1'800,   300},
            {    2'500,   2,   2'400,   400},
            {    4'000,   3,   3'000,   500},
            {    6'000,   4,   3'600,   600},
            {    8'000,   5,   4'200,   700},
            {   16'000,   6,   4'800,   800},
            {   32'000,   7,   5'400,   900},
            {   64'000,   8,   6'000,  1000},
            {  100'000,  10,  12'000,  1100},
            {  200'000,  11,  24'000,  1200},
            {  400'000,  12,  36'000,  1300},
            {  600'000,  14,  48'000,  1400},
            {  800'000,  16,  60'000,  1500},
        }},
        {"挑釁", "taunt", 5, SkillEffect::chat, "對話選項+%d句", {
            {      250,   0,      30,     3},
            {      500,   0,     300,     6},
            {    1'500,   0,     600,     9},
            {    3'000,   0,   1'800,    12},
        }},
        {"觀察力", "exp", 7, SkillEffect::expPlus, "比賽經驗值增加+%d%%", {
            {    1'000,   0,      90,     5},
            {    2'000,   0,     300,    10},
            {    4'000,   1,   1'800,    15},
            {    8'000,   2,   3'600,    20},
            {   16'000,   3,   7'200,    25},
            {   32'000,   5,  14'400,    30},
            {   64'000,  10,  21'600,    35},
            {  100'000,  12,  28'800,    40},
            {  200'000,  14,  43'200,    45},
            {  400'000,  16,  72'000,    50},
        }},
        {"集中力", "gold", 9, SkillEffect::goldPlus, "比賽獎金增加+%d%%", {
            {    2'000,   0,      90,     5},
            {    2'500,   0,     300,    10},
            {    3'000,   1,   1'800,    15},
            {    3'500,   2,   3'600,    20},
            {    4'000,   3,   7'200,    25},
            {    8'000,   4,  21'600,    30},
            {   16'000,   5,  28'800,    35},
            {   32'000,   6,  43'200,    40},
            {   64'000,   7,  72'000,    45},
            {  100'000,   8,  84'000,    50},
            {  200'000,   9,  84'000,    55},
            {  400'000,  10,  84'000,    60},
            {  800'000,  15,  84'000,    65},
            {1'600'000,  20,  84'000,    70},
        }},
        {"毅力", "lose", 11, SkillEffect::expLosePlus, "比賽失敗經驗值+%d%%", {
            {    5'000,   0,     600,    10},
            {   10'000,   1,   3'000,    20},
            {   20'000,   2,   6'000,    30},
            {   40'000,   4,  30'000,    40},
            {   80'000,   8,  60'000,    50},
        }},
        {"理財", "bankSpeed", 14, SkillEffect::bankSpeed, "銀行生產速度+%d%%", {
            {    5'000,   0,     600,    10},
            {   10'000,   1,   2'400,    20},
            {   20'000,   1,   4'800,    30},
            {   40'000,   2,   9'600,    40},
            {   80'000,   3,  19'200,    50},
            {  160'000,   4,  38'400,    60},
            {  320'000,   5,  48'000,    70},
            {  640'000,   6,  60'000,    80},
            {1'000'000,   8,  84'000,    90},
        }},
        {"士氣", "win", 20, SkillEffect::expWinPlus, "比賽勝利經驗值增加+%d%%", {
            {    5'000,   0,     600,    10},
            {   10'000,   1,   3'000,    20},
            {   20'000,   2,   6'000,    30},
            {   40'000,   4,  30'000,    40},
            {   80'000,   8,  60'000,    50},
        }},
    };
    // clang-format on
}

} // namespace

// Levels 0 and 1 give the bare name; from 2 on the number follows, as in "Lv.2". The level is not
// checked against def.
std::string Skill::title(int level) const { return level > 1 ? fmt::format("{} Lv.{}", name, level) : name; }

TrainingTable::TrainingTable() {
    for (const SkillRow& row : skillRows()) {
        // The size is read before the append below, so size() + 1 is the id that this skill will
        // have.
        Skill skill{.id = data.size() + 1,
                    .lv = row.opensAt,
                    .name = _(row.name),
                    .icon = fmt::format("img/icon/training/{}.png", row.icon),
                    .effect = row.effect};
        // Bound by position, not by name: gold, gem and seconds are all double, so reordering the
        // columns of LevelRow without these names would compile and mix up the costs.
        for (const auto& [gold, gem, seconds, value] : row.levels)
            skill.def.append({{gold, gem, seconds}, value, __(row.descFormat, value)});
        // Comes last, with def complete, because the move gives the skill away.
        data.append(std::move(skill));
    }
}

} // namespace vemdrel
