// What the game asks of the platform's game network, and when.
#include "journey.hpp"

#include "src/player/_USER.hpp"
#include "src/services/_GS.hpp"

namespace vemdrel {
namespace {

using namespace testing;
using enum Achievement;

class Achievements : public Journey {
protected:
    // The refusal is set between the launch and the wait, so it is in place while the game has its
    // two seconds to sign in.
    void start(DeviceKind device, bool refusesSignIn = false) {
        launch({.startup = "uiTest", .device = device});
        handset().standIns.games.refusesSignIn = refusesSignIn;
        wait(2000);
    }

    /// The ids that the network was asked to unlock.
    std::vector<std::string> report(Achievement key, double value = 0) {
        _GS->unlockAchievement(key, value);
        wait(200);
        // Taking the list leaves an empty one behind, so the next report shows only its own
        // requests.
        return std::exchange(handset().standIns.games.unlocks, {});
    }
};

TEST_F(Achievements, EachIsAskedForFromItsThresholdOn) {
    start(DeviceKind::android);
    // The cases hold references to the live player's fields, so the table can only be built after
    // start.
    const struct {
        Achievement key;
        int& statistic;
        int threshold;
        std::string id;
    } cases[] = {
        {win_1, _USER->win, 20, "win_1"},     {win_2, _USER->win, 500, "win_2"},    {lose_1, _USER->lose, 20, "lose_1"},
        {lose_2, _USER->lose, 200, "lose_2"}, {play_1, _USER->play, 500, "play_1"},
    };
    for (const auto& [key, statistic, threshold, id] : cases) {
        // One short of the threshold must send nothing, and the increment then reaches it exactly:
        // 19 wins are silent, 20 ask for win_1.
        statistic = threshold - 1;
        EXPECT_THAT(report(key), IsEmpty()) << id;
        ++statistic;
        EXPECT_THAT(report(key), ElementsAre("vemdrel." + id));
    }

    // Gold needs 100,000,000, read from the player. Friends are counted by the value passed in,
    // where 50 is still too few and 51 is enough.
    _USER->goldWin = 99'999'999;
    EXPECT_THAT(report(gold_1), IsEmpty());
    ++_USER->goldWin;
    EXPECT_THAT(report(gold_1), ElementsAre("vemdrel.gold_1"));
    EXPECT_THAT(report(friend_1, 50), IsEmpty());
    EXPECT_THAT(report(friend_1, 51), ElementsAre("vemdrel.friend_1"));
}

TEST_F(Achievements, NothingIsSentOrShownWithoutASignedInPlayer) {
    for (const DeviceKind device : {DeviceKind::simulator, DeviceKind::android, DeviceKind::ios}) {
        // The simulator is not told to refuse, and still nothing may be sent from it; the two
        // phones are made to refuse the sign-in.
        start(device, device != DeviceKind::simulator);
        EXPECT_THAT(report(friend_1, 51), IsEmpty());
        _GS->showAchievementList();
        EXPECT_FALSE(handset().controls.alert());
    }
}

TEST_F(Achievements, AndroidNoticesASignOutAndCanSignInAgain) {
    start(DeviceKind::android);
    handset().standIns.games.logout();
    EXPECT_THAT(report(friend_1, 51), IsEmpty());
    _GS->login();
    wait(1000);
    // Exactly one request comes out, so the one dropped while signed out is not sent again beside
    // it.
    EXPECT_THAT(report(friend_1, 51), SizeIs(1));
}

TEST_F(Achievements, VeteranIsReportedOnEnteringTheHub) {
    // The stored player already has the 500 matches, and the test reports nothing itself, so the
    // filled star can only come from entering the hub. No wins are stored, which leaves the other
    // star empty.
    launch({.user = R"({"code": "A1", "play": 500, "tutor": [1, 1, 1, 1, 1, 1]})", .device = DeviceKind::ios});
    scene("home");
    wait(3000);
    _GS->showAchievementList();
    until("★ Play 500 matches");
    EXPECT_TRUE(sees("☆ Win 20 matches"));
    tap("OK");
}

} // namespace
} // namespace vemdrel
