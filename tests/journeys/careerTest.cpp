// The whole loop of progression, from a new player and by taps alone.
#include "journey.hpp"

#include "src/match/_GM.hpp"
#include "src/player/_USER.hpp"

namespace vemdrel {
namespace {

class Career : public Journey {
protected:
    /// Waits for a coach mark with this caption, and taps where it covers no control.
    void dismiss(const std::string& caption) {
        until(caption);
        waitFor("the mark to take a tap", [] { return locks() == 0; });
        tapAt(0, 100);
        waitFor("the mark to go", [&] { return !shows(caption); });
    }

    void answerEveryQuestion() {
        scene("room");
        for (int rounds = _GM->game->stage.round; rounds > 0; --rounds) answer(Answer::right);
    }

    /// Takes whatever the results hand out, and leaves them by that button.
    void leaveResults(const std::string& button) {
        waitFor("the ways out", [&] { return shows(button) && locks() == 0; });
        while (top() != "report") {
            cards.push_back(top());
            top() == "ui.dialog.bossPass" ? tap("Yes") : tapAt(0, 100);
            wait(3000);
        }
        tap(button);
    }

    /// From the stage list and back to it.
    void playUpToLevel(int level, const std::string& city) {
        while (_USER->lv < level) {
            tap(city);
            answerEveryQuestion();
            leaveResults("New Rival");
        }
    }

    void challenge(const std::string& city, const std::string& wins) {
        tap(city);
        scene("ui.dialog.boss");
        EXPECT_TRUE(sees(wins));
        tap("Yes");
    }

    Json saved(const char* key) { return stored("user.es")[key]; }
    double savedGold() { return std::stod(saved("gold").get<std::string>()); }

    /// The dialogs that the results have shown so far.
    std::vector<std::string> cards;
};

TEST_F(Career, NewPlayerLearnsTrainsBeatsABossTradesAGemAndFindsItAllAfterARestart) {
    launch();
    scene("intro");
    tapAt(0, 100);
    tap("Play as Guest");
    for (const char* caption : {"This is you!", "This is your rival!", "Answer within", "Outscore"}) dismiss(caption);
    answerEveryQuestion();
    dismiss("The loser pays");
    leaveResults("Home");

    until("The Bank earns");
    tap("Bank");
    EXPECT_EQ(savedGold(), 130);
    tap("Play");
    dismiss("New cities open");

    playUpToLevel(2, "Barcelona");
    EXPECT_THAT(cards, testing::ElementsAre("ui.dialog.levelup"));
    tap("Back");
    until("Train Skills");
    tap("Skills");
    dismiss("New skills open");

    const double goldBeforeSkill = savedGold();
    tap("Reflexes");
    tap("Learn");
    scene("home");
    EXPECT_EQ(saved("tutor"), Json({1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(savedGold(), goldBeforeSkill - 250);
    tap("Skills");
    tap("Finish Now");
    dismiss("Training Complete");
    EXPECT_EQ(saved("training")[0], 1);
    EXPECT_EQ(saved("gem"), 0);

    tap("Play");
    for (const char* wins : {"0/2", "1/2"}) {
        challenge("Kyoto", wins);
        answerEveryQuestion();
        leaveResults("New Rival");
    }
    EXPECT_EQ(cards.back(), "ui.dialog.bossPass");
    EXPECT_EQ(saved("gem"), 1);

    // The boss's gem makes the fee of the fourth city affordable.
    scene("gameList");
    const double goldBeforeTrade = savedGold();
    challenge("Bangkok", "0/2");
    tap("Trade");
    scene("room");
    EXPECT_EQ(saved("gem"), 0);
    EXPECT_EQ(savedGold(), goldBeforeTrade + 1000 - 1500);
    answerEveryQuestion();
    leaveResults("New Rival");
    playUpToLevel(3, "Kyoto");
    tap("Back");
    scene("home");
    EXPECT_EQ(saved("lv"), 3);
    EXPECT_EQ(saved("bossWin"), 1);

    // The bank works on by the clock; all else must stand still.
    const auto record = [] {
        Json user = state()["user"];
        user.erase("jobs");
        return user;
    };
    const Json before = record();
    const Json bankStart = saved("jobs")["bankWork"]["timeStart"];
    restart();
    scene("home");
    wait(2000);
    EXPECT_EQ(top(), "home");
    EXPECT_EQ(record(), before);
    EXPECT_EQ(state()["user"]["jobs"]["bankWork"]["timeStart"], bankStart);
    tap("Skills");
    until("Reflexes Lv.2");
}

} // namespace
} // namespace vemdrel
