/*
 * Builds the stage table in three steps whose order matters: the raw rows, then the first city
 * chosen by language, then the values derived for each stage. complete() makes the translated name
 * and the picture paths from name and img, so any swap of cities has to come before it. The
 * language is read only during construction; changing it later leaves the table as it was.
 */
#include "src/data/_STAGE.hpp"

#include "lib/i18n.hpp"

namespace vemdrel {

namespace {

// Rows are in id order, from 1. A bet needs more than a 32-bit int: the last one is 4'000'000'000.
Numbered<Stage> cities() {
    // clang-format off
    return {
        // name        img       round time            bet  quizlv     expWin expLose
        {"台北",     "taipei",       4,  10,            25, {1},            4,    2},
        {"京都",     "kyoto",        5,  10,           100, {1, 2},         8,    4},
        {"巴黎",     "paris",        5,   8,           400, {1, 2},        16,    8},
        {"曼谷",     "bangkok",      5,   5,         1'500, {2},           20,    8},
        {"柏林",     "berlin",       6,  10,         5'000, {2},           32,   16},
        {"上海",     "shanghai",     6,   8,        20'000, {2, 3},        64,   16},
        {"東京",     "tokyo",        6,   5,        80'000, {2, 3},        86,   16},
        {"羅馬",     "rome",         7,  10,       300'000, {2, 3},       128,   32},
        {"北京",     "beijing",      7,   8,     1'000'000, {3},          256,   32},
        {"紐約",     "newyork",      7,   5,     2'000'000, {3},          368,   32},
        {"倫敦",     "london",       8,  10,     4'000'000, {3},          512,   64},
        {"復活島",   "moai",         8,   5,    10'000'000, {3},         1024,   64},
        {"金字塔",   "pyramids",    10,   8,    20'000'000, {2, 3, 4},   1268,   64},
        {"吳哥窟",   "angkor",      10,   5,    40'000'000, {2, 3, 4},   2048,  128},
        {"雅典",     "athens",      12,   5,    80'000'000, {3, 4},      4096,  128},
        {"洛杉磯",   "la",          12,  10,   300'000'000, {3, 4},      4096,  128},
        {"雪梨",     "sydney",      14,   8, 1'000'000'000, {3, 4},      4096,  128},
        {"莫斯科",   "moscow",      16,   5, 4'000'000'000, {4},         4096,  128},
    };
    // clang-format on
}

/// Players set out from a city near home. The stakes stay with the position.
void chooseFirstCity(Numbered<Stage>& stages, const std::string& language) {
    Stage& first = stages[1];
    if (language == "th") {
        first.name.swap(stages[4].name);
        // Stage 4 takes "taipei" and stage 1 gets "bangkok_2", so Bangkok opens the game with 4
        // questions and a bet of 25.
        stages[4].img = std::exchange(first.img, "bangkok_2");
    } else if (language == "en") {
        first.name = "巴塞隆納";
        first.img = "barcelona";
    }
}

void complete(Stage& stage, int id) {
    stage.name = _(stage.name);
    stage.id = id;
    // 1 gives A, 18 gives R.
    stage.stageClass = static_cast<char>('A' + id - 1);
    // Matches the keys of BossTable, 2 to 18; the first stage has no boss.
    if (id > 1) stage.bossID = id;
    // A bet of 25 shows as 50.
    stage.reward = 2 * stage.bet;
    stage.imgBg = "img/city/" + stage.img + ".jpg";
    stage.imgCover = "img/city/" + stage.img + "_c.jpg";
    stage.imgBanner = "img/city/" + stage.img + "_b.jpg";
    stage.quizSrc = i18n->getLanguage();
}

} // namespace

StageTable::StageTable() : data(cities()) {
    chooseFirstCity(data, i18n->getLanguage());
    for (int id = 1; id <= data.size(); ++id) complete(data[id], id);
}

} // namespace vemdrel
