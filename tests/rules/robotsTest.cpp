/*
 * Checks the computer rivals: how often and how fast they answer, how their traits grow with the
 * stage, and which names they get. Much of this is drawn at random, so the tests look at many
 * draws. Shares are measured with rate and compared within a margin, while valuesOf gathers the
 * values that turn up and must match the expected range exactly, with none missing and none
 * outside.
 */
#include "rulesFixture.hpp"

#include "lib/kelvoEx/text.hpp"

#include <set>

namespace vemdrel {
namespace {

using Robots = RulesTest;
using Seen = std::set<int>;

// At a rate of 50 percent the standard deviation is about 0.8 points, so the margin of 2.5 used
// below is three times that. Fewer draws would need a wider margin.
constexpr int kDraws = 4000;

/// In percent. At this many draws it strays by less than one point, as a rule.
double rate(const std::function<bool()>& happens) {
    int count = 0;
    for (int i = 0; i < kDraws; ++i) count += happens();
    return 100.0 * count / kDraws;
}

Seen valuesOf(const std::function<int()>& draw) {
    Seen seen;
    // Enough for each value of the small ranges below to turn up; a much wider range would need
    // more draws.
    for (int i = 0; i < 1000; ++i) seen.insert(draw());
    return seen;
}

Seen span(int least, int most) {
    Seen all;
    for (int value = least; value <= most; ++value) all.insert(value);
    return all;
}

TEST_F(Robots, EasyQuestionsAndSumsAreHitAtTheirOwnRates) {
    const struct {
        int lv;
        const char* category;
        double percent;
    } cases[] = {{1, "Math", 100}, {1, "Art", 75}, {2, "Math", 80}, {2, "Art", 40}, {3, "Math", 40}, {0, "Art", 40}};
    // The robot's own hit rate is 40. Easy questions lift it, sums more than others: at level 1 to
    // 100 and 75, at level 2 to 80 for sums alone. Level 3 and the unknown level 0 leave it at 40.
    for (const auto& row : cases) {
        QuizSet set = questions("3", row.lv);
        set[0].c2 = row.category;
        const auto isRight = [&] { return setupRobotAction(set, _STAGE->data[1], {.hit = 40}).actions[0] == '3'; };
        EXPECT_NEAR(rate(isRight), row.percent, 2.5) << row.lv << row.category;
    }
}

TEST_F(Robots, EasyQuestionsAreAnsweredSoonerAndMissedInHaste) {
    const auto second = [](int pick, int lv) {
        return getAISpeed(pick, _STAGE->data[1], {.fast = 6, .slow = 8}, questions("1", lv)[0]);
    };
    // The right answer is option 1. At level 3 it takes the robot's own 6 to 8 seconds, at level 2
    // one second less. A wrong pick on an easy question mostly falls within the first 3 seconds.
    EXPECT_EQ(valuesOf([&] { return second(1, 3); }), span(6, 8));
    EXPECT_EQ(valuesOf([&] { return second(1, 2); }), span(5, 7));
    EXPECT_EQ(valuesOf([&] { return second(2, 1); }), (Seen{0, 1, 2, 3, 4, 6, 7, 8}));
    EXPECT_NEAR(rate([&] { return second(2, 2) <= 3; }), 80, 2.5);
}

TEST_F(Robots, OnlyBeginnersAndTheSlowRunOutOfTime) {
    const auto timeOuts = [](const Robot& robot) {
        return rate([&] { return setupRobotAction(questions("1"), _STAGE->data[4], robot).actions == "N4"; });
    };
    // N4 is a round without an option, ended at second 4. A quick robot of level 4 lets one round
    // in 30 pass like that, one of level 5 none. With seconds drawn from 4 and 5, the 5 is too
    // late, which happens half the time.
    EXPECT_NEAR(timeOuts({.fast = 0, .slow = 3, .lv = 4}), 100.0 / 30, 1);
    EXPECT_EQ(timeOuts({.fast = 0, .slow = 3, .lv = 5}), 0);
    EXPECT_EQ(timeOuts({.fast = 0, .slow = 3}), 0);
    EXPECT_NEAR(timeOuts({.fast = 4, .slow = 5}), 50, 2.5);
}

TEST_F(Robots, RivalsGrowStrongerWithTheStage) {
    const struct {
        int stage;
        Seen plus, hit, fast, slow;
    } cases[] = {
        {2, {0}, span(45, 75), span(0, 5), span(5, 8)},
        {3, span(1, 5), span(40, 70), span(0, 4), span(4, 6)},
        {9, span(6, 20), span(55, 80), span(0, 4), span(4, 6)},
        {10, span(11, 45), span(60, 85), span(0, 2), {3}},
    };
    for (const auto& row : cases) {
        const auto rival = [&] { return createAI({.stageID = row.stage, .name = "x"}); };
        // Rounded to whole percent, since fractions could miss the expected value by a hair.
        EXPECT_EQ(valuesOf([&] { return static_cast<int>(math_round(rival().scorePlus * 100)); }), row.plus);
        EXPECT_EQ(valuesOf([&] { return rival().hit; }), row.hit);
        EXPECT_EQ(valuesOf([&] { return rival().fast; }), row.fast);
        EXPECT_EQ(valuesOf([&] { return rival().slow; }), row.slow);
    }
}

TEST_F(Robots, GivenTraitsAreKeptUnlessABossIsAskedForOrStillOnRecord) {
    relaunch("th");
    // Fast and slow are put in order when given the wrong way round. In this launch the hit rate
    // comes out at nine tenths, 63 for 70.
    const Robot given = createAI({.stageID = 9, .fast = 4, .slow = 2, .hit = 70, .scorePlus = 0.5});
    EXPECT_EQ(std::tuple(given.fast, given.slow, given.hit, given.scorePlus), std::tuple(2, 4, 63, 0.5));
    EXPECT_EQ(createAI({.stageID = 9, .isBoss = true}).bossID, 9);
    EXPECT_FALSE(createAI({.stageID = 1, .isBoss = true}).isBoss);

    _GM->initGame({.stage = _STAGE->data[5], .rivalAI = _GM->getBoss(5)->ai, .boss = *_GM->getBoss(5)});
    EXPECT_EQ(_GM->game->lookup.title, _("挑戰關主"));
    // No boss is asked for here, but the match on record has one, and that boss is returned
    // whatever the stage.
    EXPECT_EQ(createAI({.stageID = 1}).bossID, 5);
}

TEST_F(Robots, NamesFollowTheRulesAndAreNeverThePlayers) {
    relaunch("zh_tw");
    EXPECT_NEAR(rate([] { return utf8Length(getRobotName().value().name) == 2; }), 19, 2.5);

    // With the same seed, the first name drawn is the same.
    relaunch();
    const std::string first = getRobotName().value().name;
    relaunch();
    _USER->name = first;
    EXPECT_NE(getRobotName().value().name, first);
}

TEST_F(Robots, ATableThatKnowsOnlyThePlayersNameGivesNone) {
    _USER->name = "Ann";
    // The one name in the table is the player's, so the draw must give up instead of trying for
    // ever. The second table has a name to offer but no rule to build it by.
    EXPECT_FALSE(drawRobotName({.rule = {{100, "F"}}, .first = {"Ann"}}));
    EXPECT_FALSE(drawRobotName({.first = {"Bob"}}));
}

} // namespace
} // namespace vemdrel
