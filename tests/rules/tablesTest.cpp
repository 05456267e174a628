#include "rulesFixture.hpp"

#include "lib/kelvoEx/text.hpp"

namespace vemdrel {
namespace {

using Tables = RulesTest;

std::vector<CampaignEntry> everyMatchUp() {
    std::vector<CampaignEntry> all(_CAMPAIGN->data.begin(), _CAMPAIGN->data.end());
    for (const auto& [id, boss] : _BOSS->data) all.push_back({boss, _STAGE->data[id]});
    return all;
}

TEST_F(Tables, TheLanguageChoosesTheFirstCityButNotTheStakes) {
    const struct {
        const char *language, *first, *firstCover, *fourthImg;
        int athenaHit;
    } cases[] = {
        {"en", "Barcelona", "img/city/barcelona_c.jpg", "bangkok", 101},
        {"th", "กรุงเทพฯ", "img/city/bangkok_2_c.jpg", "taipei", 96},
        {"zh_tw", "台北", "img/city/taipei_c.jpg", "bangkok", 96},
    };
    for (const auto& row : cases) {
        relaunch(row.language);
        const Stage &first = _STAGE->data[1], &fourth = _STAGE->data[4];
        EXPECT_EQ(first.name, row.first);
        EXPECT_EQ(first.imgCover, row.firstCover);
        EXPECT_EQ(first.quizSrc, row.language);
        EXPECT_FALSE(first.bossID);
        EXPECT_EQ(fourth.img, row.fourthImg);
        EXPECT_EQ(std::pair(first.bet, fourth.bet), std::pair(25.0, 1500.0));
        EXPECT_EQ(_BOSS->data.at(15).ai.hit, row.athenaHit);
    }
}

TEST_F(Tables, AReloadRebuildsThemInTheActiveLanguage) {
    i18n->setLanguage("zh_tw");
    reloadTables();
    EXPECT_EQ(_STAGE->data[2].name, "京都");
    EXPECT_EQ(_BOSS->data.at(2).ai.name, "武鬥家");
    EXPECT_EQ(_TRAINING->data[1].def[2].desc, "回合得分增加+8%");
    EXPECT_EQ(_CHAT->data[1], "簡單！");
}

TEST_F(Tables, EveryPictureTheyNameExists) {
    std::vector<std::string> pictures;
    for (const char* language : {"en", "th", "zh_tw"}) {
        relaunch(language);
        for (const Stage& stage : _STAGE->data)
            pictures.insert(pictures.end(), {stage.imgBg, stage.imgCover, stage.imgBanner});
    }
    for (const auto& [boss, stage] : everyMatchUp())
        pictures.insert(pictures.end(), {boss.imgBig, boss.ai.picPath, boss.ai.coverPath, stage.imgBg, stage.imgCover});
    for (const Skill& skill : _TRAINING->data) pictures.push_back(skill.icon);
    for (const Avatar& avatar : _AVATAR->data) pictures.push_back(avatar.pic);
    for (const std::string& picture : pictures) EXPECT_TRUE(fileSystem->exists(picture)) << picture;
}

TEST_F(Tables, EveryBossLineFitsABubble) {
    for (const auto& [language, width] : {std::pair("en", 22), std::pair("zh_tw", 9)}) {
        relaunch(language);
        for (const auto& [boss, stage] : everyMatchUp())
            for (const auto& lines : {boss.chat.win, boss.chat.draw, boss.chat.lose, boss.lose})
                for (const std::string& line : lines) EXPECT_LE(utf8Length(line), width) << line;
    }
}

TEST_F(Tables, ForbiddenWordsAreFoundInsideANameInTheirListedCases) {
    EXPECT_EQ(_BLACKLIST->findIn("xxShitxx"), "Shit");
    EXPECT_EQ(_BLACKLIST->findIn("大混蛋"), "混蛋");
    for (const char* name : {"sHiT", "Cassandra", "小明", ""}) EXPECT_FALSE(_BLACKLIST->findIn(name)) << name;
}

} // namespace
} // namespace vemdrel
