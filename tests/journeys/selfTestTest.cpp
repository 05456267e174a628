// The self-test scene, pressed as a developer would before a release.
#include "socialJourney.hpp"

#include "lib/http.hpp"
#include "src/_APP/_APP.hpp"
#include "src/data/_STAGE.hpp"
#include "src/player/_USER.hpp"

#include <fmt/core.h>

namespace vemdrel {
namespace {

using testing::HasSubstr;

class SelfTest : public SocialJourney {
protected:
    // Opens the self-test scene in place of the home scene, whatever startup the options name.
    void start(LaunchOptions options = {}) {
        options.startup = "releaseCheck";
        launch(options);
        scene("releaseCheck");
    }
};

TEST_F(SelfTest, QuickChecksPassInEveryLanguageAndLeaveABeginner) {
    for (const char* language : {"en", "th", "zh_tw"}) {
        // The player starts with a level and gems of their own, so that the save afterwards shows
        // what the checks have reset.
        start({.user = guest({{"lv", 9}, {"gem", 7}}), .language = language});
        EXPECT_TRUE(sees("START"));
        tap("檢查");
        // One text with all the results in order, so a check that is left out or runs out of turn
        // fails as well.
        EXPECT_TRUE(sees("檢查 升級計算... PASS\n檢查姓名組合... PASS\n檢查教學題目... PASS\n"
                         "檢查 巨大數值... PASS\n檢查 資料還原... PASS\n"));
        EXPECT_TRUE(sees("_APP.speed:1\n_APP.debug:false\n_APP.test:false\n \n...PASS\n"));
    }
    const Json saved = stored("user.es");
    // Level, exp and gold are a beginner's again, but the 7 gems are kept. Only the reset button
    // below takes those back to 1.
    EXPECT_EQ(Json({saved["lv"], saved["exp"], saved["gold"], saved["gem"]}), Json({1, "0", "200", 7}));

    tap("重設 _USER");
    EXPECT_EQ(stored("user.es")["gem"], 1);
    EXPECT_TRUE(sees("...PASS"));
}

TEST_F(SelfTest, QuickChecksGoOnAfterAFailureAndStopAtTheFirstWrongSwitch) {
    start({.settings = R"({"international": false})", .speed = 2, .debug = true});
    EXPECT_TRUE(sees("台灣版"));
    // Spoils the check of the tutorial questions alone. The one after it must still run and pass.
    _STAGE->data[1].round = 5;
    tap("檢查");
    EXPECT_TRUE(sees("檢查教學題目... FAILED\n檢查 巨大數值... PASS\n"));
    EXPECT_TRUE(sees("_APP.speed:2\n_APP.speed check FAILED!!!!\n"));
    // The debug switch is wrong too, but is not reported, since the list ends at the speed.
    EXPECT_FALSE(sees("_APP.debug"));
}

TEST_F(SelfTest, EveryScoringCasePasses) {
    start();
    tap("檢查分數加成");
    // The second press must not start another run, which the exact number of requests at the end
    // would reveal.
    tap("檢查分數加成");
    for (int stage = 1; stage <= 18; ++stage) {
        const std::string line = fmt::format("stageID:{} {:-<59}", stage, "");
        // A failure ends the wait as well, so the test need not sit out the remaining stages
        // before the check for PASS reports it.
        waitFor(line, [&] { return std::ranges::count(logLines(), line) > 0 || shows("FAILED"); });
    }
    until("\n");
    EXPECT_TRUE(sees("檢查 分數加成... PASS\n"));
    EXPECT_EQ(sentTo("find.php").size(), 3672);
}

TEST_F(SelfTest, ScoringCheckStopsAtAWrongScoreOrAMissingSet) {
    start();
    // The seconds of an answer are kept as one digit, so with 20 to spare the match scores 10 of them as 9.
    _STAGE->data[1].time = 20;
    tap("檢查分數加成");
    until("check scoreRound:110~=100 FAILED\n");
    // The run ends at the wrong score and asks for no further sets.
    EXPECT_EQ(sentTo("find.php").size(), 2);

    offline();
    // A failed run leaves the button working, and the next one reports its own failure.
    tap("檢查分數加成");
    until("檢查 分數加成...getQuizSet FAILED\n");
}

TEST_F(SelfTest, TenBackupsComeBackUnchanged) {
    start({.user = guest()});
    EXPECT_TRUE(sees("國際版"));
    // The slow answers keep the first run busy when the second press comes. Ten restores, not
    // twenty, show that the press was ignored.
    handset().network.latency = 100;
    tap("測試同步");
    tap("測試同步");
    until("檢查 資料備份... PASS\n");
    EXPECT_EQ(sentTo("restore.php").size(), 10);
    EXPECT_THAT(urldecode(sentTo("backup.php").back().body), HasSubstr("fb_i:888"));
    EXPECT_GT(_USER->gold, 9e16);
    // The huge amounts of the check exist only in memory. On disk the player keeps their own gold
    // and login.
    EXPECT_EQ(stored("user.es")["gold"], "200");
    EXPECT_EQ(stored("user.es")["login"], "guest");
}

TEST_F(SelfTest, BackupCheckFailsAtTheFirstBadRound) {
    const std::pair<const char*, Action> faults[] = {
        {"refused backup", [this] { answerWith("backup.php", "", 500); }},
        {"backup that is not kept", [this] { answerWith("backup.php", "{}"); }},
        {"refused restore", [this] { answerWith("restore.php", "", 500); }},
        {"not JSON", [this] { answerWith("restore.php", "<html>"); }},
        {"other amounts", [this] { answerWith("restore.php", R"({"data": {"exp": "5", "gold": "5"}})"); }},
        {"no token, so no answer", [] { _APP->syncSecret.clear(); }},
    };
    for (const auto& [name, arrange] : faults) {
        SCOPED_TRACE(name);
        start();
        // Arranged after start(), so that the changes reach the game just launched.
        arrange();
        tap("測試同步");
        until("檢查 資料備份...testSync check FAILED!!!!\n");
        // No second round may follow a failed one.
        EXPECT_LE(sentTo("backup.php").size(), 1);
    }
}

} // namespace
} // namespace vemdrel
