// The tutorial's first and last steps: the coach marks, the match against the instructor, and its rewards.
#include "journey.hpp"

#include "src/match/_GM.hpp"
#include "src/ui/_TUTOR.hpp"

namespace vemdrel {
namespace {

TEST_F(Journey, CoachMarksWaitForATapEachAndTheFirstMatchLeavesAHundredGold) {
    launch({.startup = "room"});
    for (const char* caption : {"This is you!", "This is your rival!", "Answer within", "Outscore your rival"}) {
        until(caption);
        scene("room");
        wait(3000);
        EXPECT_TRUE(sees(caption));
        EXPECT_EQ(_GM->game->roundNow, 0);
        // On the clock, which must not offer to give up, and twice, which must not skip a mark.
        tapAt(0, -234);
        tapAt(0, -234);
    }

    for (const char* hint : {"Be right, be quick!", "Tap your face", "Side bars", "Streaks"}) {
        answer(Answer::right);
        EXPECT_FALSE(isTutorRunning());
        suspend();
        clock(600);
        resume();
        until(hint);
    }

    until("The loser pays");
    scene("report");
    back();
    wait(1000);
    EXPECT_EQ(top(), "report");
    tapAt(0, 0);
    waitFor("the end of the step", [] { return !isTutorRunning(); });
    EXPECT_EQ(stored("user.es")["gold"], "100");
    EXPECT_EQ(stored("user.es")["tutor"], Json({1, 0, 0, 0, 0, 1}));
}

} // namespace
} // namespace vemdrel
