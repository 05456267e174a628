/*
 * Checks the player's record: how it is saved, read back, repaired and restored, and the rules by
 * which levels, gems and skills change it. The record lives in the global _USER; saveUser writes
 * it to user.es and loadUser reads it from there. Between the two, resetUser puts the defaults
 * back, so that a value found afterwards must have come from the file. Tests that need an old or
 * damaged file write one themselves and then load it.
 */
#include "rulesFixture.hpp"

#include "src/player/currencies.hpp"
#include "src/player/skills.hpp"

namespace vemdrel {
namespace {

using testing::ElementsAre;

class Player : public RulesTest {
protected:
    static Json stored() { return loadData("user.es", kCiphered); }
    // Takes text rather than Json, since a number such as 1e999 could not be parsed into a Json
    // value to begin with.
    static void store(const std::string& text) { fileSystem->save(openssl_encode(text), "user.es", Dir::doc); }
};

TEST_F(Player, ANewRecordIsStoredWholeAndComesBack) {
    // True stands for a record that was not there before; once it has been saved, loading gives
    // false.
    EXPECT_TRUE(loadUser());
    _USER->gold = 4e9;
    // A negative number of gems is stored as 0, as the expected file shows.
    _USER->gem = -3;
    std::vector<bool> saves;
    const Subscription watch = userEvents->saved.subscribe([&](bool instant) { saves.push_back(instant); });
    saveUser(true);
    resetUser();
    EXPECT_FALSE(loadUser());
    saveUser();
    EXPECT_THAT(saves, ElementsAre(true, false));

    const Json file = stored();
    const Json expected = Json::parse(R"({"gold": "4000000000", "gem": 0, "exp": "0", "explv": "13", "goldWin": "0",
        "login": "", "name": "Player", "picDir": "res", "rating": 0, "gift": [], "kavo3": [0,0,0,0], "cp1": [0,0,0,0],
        "tutor": [0,0,0,0,0,0], "training": [0,0,0,0,0,0,0,0], "chat": [1,1,1,0,0,0,0,1,1,1,0,0,0,0,1,1,1,0,0,0,0,0]})");
    // Comparing the dumps is stricter than comparing values, for which 0 and 0.0 would be equal.
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(file.at(key).dump(), value.dump()) << key;
    EXPECT_EQ(file.at("game"), Json(std::vector(18, std::vector(4, 0))));
    EXPECT_EQ(file.at("deviceid"), testPhone.device.facts.deviceId);
}

TEST_F(Player, ADamagedFieldTakesItsDefaultAndCostsNothingElse) {
    // Each field is judged by itself, and lists entry by entry: the tutor list keeps both its
    // ones, gets 0 for the object between them and is filled up to six. The number among the gifts
    // is dropped. The same 1e999 that is refused as an amount is kept in code, which is text.
    store(R"({"gold": "lots", "gem": 1e999, "exp": "inf", "lv": [], "play": 1e30, "name": 7, "login": "root",
        "rating": 9, "showChat": "no", "jobs": 4, "gift": [3, {"code": "X"}], "tutor": [1, {}, 1], "chat": "all",
        "game": [null, [5, "x", 2, 1]], "kavo1": true, "win": 12, "lose": 2147483647, "code": "1e999"})");
    EXPECT_FALSE(loadUser());
    const Json now = *_USER;
    EXPECT_EQ(_USER->win, 12);
    EXPECT_EQ(_USER->lose, 0) << "the next loss would overflow";
    EXPECT_EQ(_USER->code, "1e999");
    EXPECT_EQ(now.at("tutor").dump(), "[1,0,1,0,0,0]");
    EXPECT_THAT(_USER->game[2], ElementsAre(5, 0, 2, 1));
    EXPECT_EQ(_USER->gift.size(), 1u);

    resetUser();
    // The damaged fields are held against a fresh record, so the test need not be changed when a
    // default is.
    const Json fresh = *_USER;
    for (const char* key : {"gold", "gem", "exp", "lv", "play", "name", "login", "rating", "showChat", "chat", "kavo1"})
        EXPECT_EQ(now.at(key), fresh.at(key)) << key;
}

TEST_F(Player, AmountsThatRunToInfinityAreNotLost) {
    loadUser();
    _USER->gold = _USER->exp = HUGE_VAL;
    saveUser();
    resetUser();
    loadUser();
    // Taking the smaller of the two checks both at once; neither may come back as 0.
    EXPECT_GT(std::min(_USER->gold, _USER->exp), 1e308);
}

TEST_F(Player, CountsThatGoPastTheLargestStoredOneStopThere) {
    store(
        R"({"play": 1e9, "homeCounter": 1e9, "training": [1e9], "game": [[1e9, 1e9, 0, 0]], "kavo1": [1e9, 0, 0, 0]})");
    loadUser();
    // These steps lead just past 1000000000, still well within an int, and loading must give
    // exactly that limit, not the default.
    _USER->play += 2, ++_USER->homeCounter, ++_USER->training[1];
    for (const Stage& stage : {_STAGE->data[1], _CAMPAIGN->data[1].stage}) addGameStat(stage, Stat::play);
    saveUser();
    resetUser();
    loadUser();
    for (const int count : {_USER->play, _USER->homeCounter, _USER->training[1], _USER->game[1][0],
                            getGameStat(_CAMPAIGN->data[1].stage, Stat::play)})
        EXPECT_EQ(count, 1'000'000'000);
}

TEST_F(Player, OlderStatisticsBecomeLists) {
    // The named counts go to the places play, win, lose, boss. The numbered keys follow another
    // order: 1 is win, 2 is play, 3 is lose and 4 is boss, so stage 4 turns from 5, 9, 4 into 9,
    // 5, 4. A missing count becomes 0.
    store(R"({"game": {"1": {"play": 3, "win": 1, "lose": 2, "boss": 0}, "2": {"win": 1}, "3": {"4": 1},
        "4": {"boss": 1, "1": 5, "2": 9, "3": 4}}, "kavo1": [2, 2, 0, 1]})");
    loadUser();
    EXPECT_THAT(_USER->game[1], ElementsAre(3, 1, 2, 0));
    EXPECT_THAT(_USER->game[2], ElementsAre(0, 1, 0, 0));
    EXPECT_THAT(_USER->game[4], ElementsAre(9, 5, 4, 1));
    EXPECT_EQ(getGameStat(_CAMPAIGN->data[1].stage, Stat::boss), 1);
    EXPECT_EQ(_USER->bossWin, 2);
}

TEST_F(Player, ARestoreReplacesOnlyWhatTheCopyHoldsAndTheWorkerFollows) {
    worker->addJob({.id = "bankWork", .limit = 30});
    _USER->gem = 8;
    _USER->win = 4;
    // Lists of the record are counted from 1, so this is the last of the six entries.
    _USER->tutor[6] = 1;
    EXPECT_FALSE(restoreUser({}));
    // Gems are not in the copy and stay at 8. The wins are there but unreadable and fall to 0, and
    // the one-entry tutor list replaces the whole old one, which clears entry 6. Without jobs in
    // the copy, the worker keeps its own.
    EXPECT_TRUE(restoreUser(StoredUser(R"({"gold": "777", "tutor": [1], "win": "many"})")));
    EXPECT_EQ(std::tuple(_USER->gold, _USER->gem, _USER->win, _USER->tutor[6]), std::tuple(777, 8, 0, 0));
    EXPECT_TRUE(worker->getJob("bankWork"));

    restoreUser(StoredUser(R"({"jobs": {"traningWork": {"id": "traningWork", "limit": 100}}})"));
    EXPECT_FALSE(worker->getJob("bankWork"));
    EXPECT_TRUE(worker->getJob("traningWork"));
}

TEST_F(Player, TheLevelFollowsTheExperience) {
    const struct {
        int lv;
        double exp;
        int newLv, gained;
        double newExp;
    } cases[] = {
        {0, 0, 1, 0, 0},
        {1, 12, 1, 0, 12},
        {1, 13, 2, 1, 13},
        {1, 100, 3, 2, 100},
        {5, 0, 5, 0, 330},
        {1, -5, 1, 0, 1},
        {1, 3981, 9, 8, 3981},
        {1, 15848932, 100, 99, 15848932},
        {0, 1e16, 27825, 27824, 1e16},
        {1, 1e308, 1'000'000'000, 999'999'999, 1e308},
    };
    // Several levels can be gained at once, and a level of 0 counts as 1 when the gain is taken.
    // If the experience is too low for the level, the level stays and the experience is raised, as
    // from 0 to 330 at level 5. The level stops at 1000000000 however large the experience.
    for (const auto& row : cases) {
        _USER->lv = row.lv;
        _USER->exp = row.exp;
        EXPECT_EQ(checkUserLevel(), row.gained) << row.exp;
        EXPECT_EQ(std::pair(_USER->lv, _USER->exp), std::pair(row.newLv, row.newExp));
        EXPECT_EQ(_USER->explv, getExpByLv(row.newLv + 1));
    }
}

TEST_F(Player, GemsCoverMissingGoldInWholeThousands) {
    const struct {
        Cost cost;
        double gem2Gold;
        bool isPayable, isExchanged;
        double gold, gem;
    } cases[] = {
        {{}, 0, true, true, 100, 5},
        {{.gold = 1100}, 1, false, true, 1100, 4},
        {{.gold = 1101}, 2, false, true, 2100, 3},
        {{.gold = 2500}, 3, false, true, 3100, 2},
        {{.gold = 2500, .gem = 3}, 3, false, false, 100, 5},
        {{.gem = 6}, 0, false, false, 100, 5},
    };
    // One gem buys 1000 gold. A price of 1101 against 100 gold leaves 1001 missing, which takes
    // two gems and makes 2100 gold. The exchange does not pay the price itself. Gems in the price
    // count too: 3 for gold and 3 for the price are more than the 5 owned, so nothing changes.
    for (const auto& row : cases) {
        _USER->gold = 100;
        _USER->gem = 5;
        const ResourceCheck check = checkUserResource(row.cost);
        EXPECT_EQ(std::tuple(check.gem2Gold, check.isResourceEnough, check.isGemEnough),
                  std::tuple(row.gem2Gold, row.isPayable, row.isExchanged));
        EXPECT_EQ(exchangeUserResource(check), row.isExchanged);
        EXPECT_EQ(std::pair(_USER->gold, _USER->gem), std::pair(row.gold, row.gem));
    }
    EXPECT_THAT((std::array{boostPrice(0), boostPrice(299), boostPrice(301)}), ElementsAre(0, 1, 2));
}

TEST_F(Player, ASkillLevelSetsItsBonusInsteadOfAddingToIt) {
    int bankUpgrades = 0;
    const Subscription watch = userEvents->bankUpgraded.subscribe([&] { ++bankUpgrades; });
    // Skill 5 is finished at level 1 and then at level 2, which would show as a larger sum if
    // bonuses were added up. Skill 4 has no level 99, so a next level is still offered for it
    // further down, while skill 7 has none left after 9.
    for (const auto& [id, level] : {std::pair(5, 1), {5, 2}, {2, 3}, {7, 9}, {3, 2}, {1, 3}, {4, 99}})
        finishSkillLevel(_TRAINING->data[id], level);

    EXPECT_EQ(std::tuple(_USER->goldPlus, _USER->bankLimit, _USER->bankSpeed), std::tuple(0.1, 120, 6));
    EXPECT_EQ(bankUpgrades, 2);
    EXPECT_EQ(std::tuple(_USER->chat[5], _USER->chat[12], _USER->chat[19], _USER->chat[6]), std::tuple(1, 1, 1, 0));
    _USER->lv = 10;
    EXPECT_DOUBLE_EQ(getUserScorePlus(), 0.19);
    EXPECT_EQ(nextSkillLevel(_TRAINING->data[4])->desc, "Match EXP +5%");
    EXPECT_EQ(nextSkillLevel(_TRAINING->data[7]), nullptr);
}

} // namespace
} // namespace vemdrel
