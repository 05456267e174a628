/*
 * Checks the rules of a match, from a single answer to the settled and saved result. Each side's
 * actions are a string with two characters a round, the option and the second, and its bonuses one
 * with three digits a round. Scores, runs and the outcome are worked out from these strings, and
 * so is the loss when a logged match is picked up after a relaunch. The later tests go through _GM
 * in order: initGame, startPlay, then the result and finishGame.
 */
#include "rulesFixture.hpp"

#include <set>

namespace vemdrel {
namespace {

class Match : public RulesTest {
protected:
    /// Five rounds whose right answer is always 1, played to the end.
    static void playOut(double bet, const std::string& ha, const std::string& ga, RoomStatus status = RoomStatus::end) {
        Stage stage = _GM->createStage(2);
        stage.bet = bet;
        _GM->initGame(
            {.stage = stage, .rivalAI = Robot{}, .quizSet = questions("11111"), .roundNow = 5, .ha = ha, .ga = ga});
        _GM->game->roomStatus = status;
    }
};

// Option 3 at second 7 in round 2 fills the third and fourth places. A bonus is written as a
// factor in percent, so 0.07 becomes 107, while 9 would need four digits and stops at 999. An
// empty string is first filled with dashes for all rounds.
TEST_F(Match, ARoundIsWrittenInPlace) {
    EXPECT_EQ(setRoundAction("----", 3, 7, 2, 2), "--37");
    EXPECT_EQ(setRoundAction("", 1, 0, 3, 3), "----10");
    EXPECT_EQ(setRoundBouns("------", 0.07, 2, 2), "---107");
    EXPECT_EQ(setRoundBouns("", 9, 1, 2), "999---");
}

TEST_F(Match, FasterAnswersScoreMoreAndTheLastCountsDouble) {
    // The points fit 200 times the share of time left: 3 of 10 seconds gone give 140, and 280 in
    // the last of the two rounds. A bonus of 000 or none at all counts as 100. The row with 221,
    // not 220, pins the rounding. A wrong option, a timeout, a string cut short, a second past the
    // limit or a round past the last scores 0.
    const struct {
        const char *actions, *bonuses;
        int round, time, points;
    } cases[] = {
        {"13--", "100---", 1, 10, 140}, {"--13", "---100", 2, 10, 280}, {"10--", "110---", 1, 5, 221},
        {"13--", "000---", 1, 10, 140}, {"13--", "", 1, 10, 140},       {"23--", "100---", 1, 10, 0},
        {"N4--", "100---", 1, 10, 0},   {"1---", "100---", 1, 10, 0},   {"13", "100", 2, 10, 0},
        {"19--", "100---", 1, 5, 0},    {"131313", "", 3, 10, 0},
    };
    for (const auto& row : cases)
        EXPECT_EQ(getRoundScore(row.actions, row.bonuses, row.round, 2, row.time, questions("11")), row.points)
            << row.actions << " " << row.bonuses;
}

TEST_F(Match, AMissBreaksTheRun) {
    const QuizSet set = questions("12341");
    // Rounds 1 and 2 are right, 3 is missing, 4 and 5 are right again, so the longest run is 2 and
    // not 4, and the run standing at round 3 is 0.
    EXPECT_EQ(getMaxCombo("1020--4111", 5, set), 2);
    EXPECT_EQ(getRoundCombo("1020--4111", 5, 5, set), 2);
    EXPECT_EQ(getRoundCombo("1020--4111", 3, 5, set), 0);
}

TEST_F(Match, TheOutcomeSetsGoldAndExperience) {
    using enum RoomStatus;
    const struct {
        double bet;
        const char *ha, *ga;
        RoomStatus status;
        const char* title;
        double gold, exp;
    } cases[] = {
        {100, "101010----", "----------", end, "挑戰成功", 165, 16},
        {100, "10--10----", "----------", end, "挑戰成功", 110, 16},
        {25, "----------", "101010----", end, "挑戰失敗", -37, 7},
        {100, "----------", "10--------", end, "挑戰失敗", -100, 7},
        {100, "10--------", "--10------", end, "平手", 0, 9},
        {100, "1010101010", "1919191919", hostGiveup, "投降", -200, 0},
        {100, "1010101010", "----------", hostDisconnect, "比賽中斷", -100, 7},
        {100, "----------", "10--------", guestGiveup, "對手投降", 110, 16},
        {100, "10--------", "----------", gameNotPlay, "平手", 0, 9},
    };
    // The longest run raises the stakes: on a bet of 100 a run of one is worth 100, of three 150
    // and of five 200. The gold bonus of 0.1 then applies to wins alone, giving 110 and 165. The
    // loss of 37.5 on a bet of 25 is rounded to 37.
    for (const auto& row : cases) {
        resetUser();
        _USER->gold = 1000;
        _USER->goldPlus = 0.1;
        _USER->expPlus = _USER->expWinPlus = 0.5;
        _USER->expLosePlus = 0.25;
        playOut(row.bet, row.ha, row.ga, row.status);
        EXPECT_EQ(_GM->getGameResult().gamrResultTitle, _(row.title));
        // Level 2 begins at 13 experience, so the 16 of a win gain one level and the 7 or 9 of the
        // others none.
        EXPECT_EQ(_GM->finishGame(), row.exp >= 13 ? 1 : 0);
        // Settling a second time must change nothing, or gold and statistics below would count
        // double.
        _GM->finishGame();
        // The bet itself is paid back along with the gain or loss: 1000 + 100 + 165 makes 1265 in
        // the first row.
        EXPECT_EQ(std::pair(_USER->gold, _USER->exp), std::pair(1000 + row.bet + row.gold, row.exp)) << row.title;
        EXPECT_EQ(_USER->goldWin, std::max(0.0, row.gold));
        EXPECT_THAT(_USER->game[2], testing::ElementsAre(1, row.gold > 0, row.gold < 0, 0));
        EXPECT_EQ(_USER->draw, row.gold == 0);
    }
}

TEST_F(Match, AnUnfinishedMatchIsLostOnceToTheRivalsWholeRun) {
    EXPECT_FALSE(_GM->detectNonFinishedGame());
    const auto [boss, stage] = _CAMPAIGN->data[1];
    Robot rival = boss.ai;
    rival.simulation = Simulation::allLastSecond;
    _GM->initGame({.stage = stage, .rivalAI = rival, .boss = boss, .quizSet = questions("1234")});
    _GM->startPlay();
    _GM->game->ha = "10203040";
    _GM->game->roundNow = 2;
    _GM->addChatLog(7, 12'400);
    _GM->saveLog();
    // Copied before the relaunch, to be compared with what is read back from the log.
    const Json before = *_GM->game;

    relaunch();
    ASSERT_TRUE(_GM->detectNonFinishedGame());
    _GM->game = _GM->logData;
    EXPECT_EQ(Json(*_GM->game), before);
    EXPECT_EQ(std::tuple(before.at("ga"), before.at("roomStatus"), before.at("logChat")),
              std::tuple("19293949", "play", "01207"));
    // Two rounds were reached, so the player scores 2 × 200 although four answers are written. The
    // rival's run is taken over all four rounds, played or not.
    const GameResult result = _GM->getGameResult(true);
    EXPECT_EQ(std::tuple(result.scoreUser, result.gameGoldDiff, result.gameExpTotal), std::tuple(400, -175, 0));
    // Less than the loss, to show that gold stops at 0 instead of going below.
    _USER->gold = 10;
    _GM->finishGame();
    EXPECT_EQ(_USER->gold, 0);
    EXPECT_EQ(getGameStat(stage, Stat::lose), 1);
    EXPECT_FALSE(_GM->detectNonFinishedGame());
}

TEST_F(Match, ALogThatIsNoUsableMatchIsNotSettled) {
    playOut(100, "----------", "1010101010");
    _GM->saveLog();
    const Json sound = loadData("game_log.es", kCiphered);
    // The undamaged log has to be accepted first, or the refusals below would prove nothing.
    ASSERT_TRUE(_GM->detectNonFinishedGame());
    for (const char* damage :
         {R"({"formatVersion": 1})", R"({"formatVersion": null})", R"({"rivalAI": null})", R"({"stage": 3})",
          R"({"stage": {"round": 2e9}})", R"({"stage": {"time": 0}})", R"({"stage": {"bet": 1e9}})",
          R"({"stage": {"bet": "x"}})", R"({"stage": {"bet": -5}})", R"({"ha": 1})", R"({"ga": null})",
          R"({"quizSet": [{}]})", R"({"isFinished": "yes"})", "[2]"}) {
        Json damaged = sound;
        // In a merge patch null removes the field, a nested object changes just the fields it
        // names, and a patch that is no object, such as [2], replaces the whole log.
        damaged.merge_patch(Json::parse(damage));
        saveData("game_log.es", damaged, kCiphered);
        EXPECT_FALSE(_GM->detectNonFinishedGame()) << damage;
    }
}

TEST_F(Match, EveryStageIsFetchedScriptedSettledAndSaved) {
    startServer();
    for (const Stage& stage : _STAGE->data) {
        SCOPED_TRACE(stage.name);
        resetUser();
        _USER->gold = 0;
        EXPECT_TRUE(await([&] { return _QUIZ->getRealtimeQuiz(stage.quizSrc); }));
        const QuizSet set = await([&] { return _QUIZ->getQuizSet(stage); }).value();
        std::set<std::string> texts;
        for (const Quiz& quiz : set) texts.insert(quiz.q);
        // A set drops duplicates, so its size matches the rounds only if no question comes twice.
        ASSERT_EQ(std::ssize(texts), stage.round);

        _GM->initGame({.stage = stage,
                       .rivalAI = createAI({.stageID = stage.id}),
                       .userAI = createAI({.scorePlus = 2, .simulation = Simulation::allCorrect}),
                       .quizSet = set});
        _GM->startPlay();
        // The outer braces are escapes: for five rounds the pattern ends in {5}, an option or N
        // and a digit for each round.
        EXPECT_THAT(_GM->game->ga, testing::MatchesRegex(fmt::format("([1-4N][0-9]){{{}}}", stage.round)));
        _GM->game->roundNow = stage.round;
        // A scorePlus of 2 makes the factor 1 + 2, hence three times the plain maximum.
        EXPECT_EQ(_GM->getGameResult().scoreUser, 3 * _GM->getMaxScore());
        _GM->finishGame();

        resetUser();
        loadUser();
        EXPECT_EQ(_USER->gold, math_round(stage.bet * (1 + comboFactor(stage.round))));
        EXPECT_EQ(std::pair(_USER->exp, getGameStat(stage, Stat::win)), std::pair(stage.expWin, 1));
    }
    const Json file = loadData("user.es", kCiphered);
    // The file holds the last stage of the loop, as the user is reset for each. Its win of
    // 19000000000 and the returned bet of 4000000000 make up the gold; such amounts are stored as
    // text.
    EXPECT_EQ(std::pair(file.at("gold"), file.at("goldWin")), std::pair(Json("23000000000"), Json("19000000000")));

    logPlayToServer();
    awaitReplies();
    EXPECT_EQ(sentField("play.php", "stage"), "18");
    EXPECT_FALSE(Json::parse(sentField("play.php", "quizSet").value()).at(0).contains("q"));
}

} // namespace
} // namespace vemdrel
