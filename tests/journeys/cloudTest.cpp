// A player with two phones and one server: binding on one, restoring on the other, and the reload that follows.
#include "serverProgram.hpp"
#include "socialJourney.hpp"

#include "lib/worker.hpp"
#include "src/player/jobs.hpp"
#include "src/scenes/reload.hpp"

namespace vemdrel {
namespace {

using testing::IsEmpty;

// Journeys over two data directories that stand for two phones, and one server that both talk to.
// Each launch runs the game on one directory with that server's settings, so what the server keeps
// outlasts a launch while each phone has a record of its own. Most tests first bind a player on
// the first phone, then log in on the second, at the intro or in the friends list, and check the
// stored record, the requests sent and the hub.
class Cloud : public SocialJourney {
protected:
    TemporaryDirectory first, second;
    ServerProgram server;

    // The directory and the settings that a caller puts into the options are overwritten here;
    // everything else is passed on.
    void launchOn(const TemporaryDirectory& phone, LaunchOptions options = {}) {
        options.dataDirectory = phone.path;
        options.settings = dumpJson(server.gameSettings());
        launch(options);
    }

    /// Leaves the cloud with level 7, 5,030 gold, an emptied bank and an hour's training.
    void playAndBindOnTheFirstPhone() {
        launchOn(first, {.user = guest({{"lv", 7}, {"gold", 5000}, {"play", 3}, {"win", 2}})});
        scene("home");
        worker->addJob({.id = kTrainingJob, .limit = 3600, .speed = 1, .name = "Investing", .dataid = 2, .lv = 1});
        // The full bank pays 30 on top of the 5,000 gold, hence 5030 on the other phone. Emptied,
        // it starts anew at one coin a minute.
        tap("Bank");
        openFriends();
        tap(loginCaption());
        until("Mei Lin");
    }

    // The second phone's clock stands 600 seconds after the test date, so the bank bound on the
    // first phone has had time for ten coins.
    void logInAtTheIntro() {
        launchOn(second, {.now = kTestDate + 600});
        revealIntroButtons();
        tap(loginCaption());
    }

    // Logs in with a record of its own on the second phone and stops where the player must choose
    // between the two cards.
    void meetBothRecords(const Json& fields) {
        launchOn(second, {.user = guest(fields), .device = DeviceKind::android, .now = kTestDate + 600});
        openFriends();
        tap(loginCaption());
        until("This account has a cloud save");
        wait(500);
    }

    void expectTheFirstPhonesHub() {
        scene("home");
        wait(1000);
        // Ten minutes after the bank was emptied it holds 10 of 30, and the hour's training has a
        // little under 50 minutes left. The seconds are left out, as they depend on how long the
        // log-in took.
        for (const char* text : {"LV:7", "5030", "@ 10/30", "Investing", "00:49:"}) EXPECT_TRUE(sees(text)) << text;
        EXPECT_EQ(stored("user.es")["gold"], "5030");
        EXPECT_EQ(stored("user.es")["code"], "G1");
        EXPECT_EQ(stored("user.es")["fbid"], kAccount);
        EXPECT_FALSE(handset().controls.isActivityIndicatorShown());
    }
};

TEST_F(Cloud, NewPhoneGetsLevelGoldAndRunningJobsAtTheIntro) {
    playAndBindOnTheFirstPhone();
    logInAtTheIntro();
    waitFor("the reload", [] { return top() == "reload"; });
    // The back key in the middle of the reload must neither stop it nor count as a wish to quit,
    // which the exit requests confirm at the end.
    back();
    expectTheFirstPhonesHub();
    EXPECT_EQ(handset().device.exitRequests, 0);
}

TEST_F(Cloud, TutorialBrokenOffIsNotChargedToTheRestoredRecord) {
    playAndBindOnTheFirstPhone();
    launchOn(second, {.startup = "room"});
    until("This is you!");
    // Without a logged match there would be nothing to charge, and the check below would prove
    // nothing.
    ASSERT_FALSE(stored("game_log.es").is_null());

    logInAtTheIntro();
    expectTheFirstPhonesHub();
    // Three is the count bound on the first phone; the match broken off on this one must not add
    // to it.
    EXPECT_EQ(stored("user.es")["play"], 3);
}

TEST_F(Cloud, AccountWithoutACopyIsBoundAndItsFirstMatchReachesTheOtherPhone) {
    launchOn(first);
    revealIntroButtons();
    tap(loginCaption());
    scene("room");
    const Json user = stored("user.es");
    EXPECT_EQ(user["login"], "fb");
    EXPECT_EQ(user["name"], "Alex Morgan");
    EXPECT_NE(user["code"], "");
    // Binding a new account takes one update and no backup, as the cloud had no copy to replace.
    EXPECT_EQ(sentTo("update/").size(), 1);
    EXPECT_THAT(sentTo("backup.php"), IsEmpty());

    for (int mark = 0; mark < 4; ++mark) {
        wait(3000);
        scene("room");
        tapAt(0, 0);
    }
    for (int round = 0; round < 4; ++round) answer(Answer::right);
    until("The loser pays");
    scene("report");
    tapAt(0, 0);
    wait(5000);
    restart();
    waitFor("the hub", [] { return top() == "home"; });
    // Read after the restart, so the comparison is with what the first phone kept on its disk.
    const Json played = stored("user.es");

    logInAtTheIntro();
    waitFor("the hub", [] { return top() == "home"; });
    for (const char* key : {"code", "exp", "gold", "win", "tutor"})
        EXPECT_EQ(stored("user.es")[key], played[key]) << key;
    quit();
}

TEST_F(Cloud, RestoringTheCloudCardReplacesThePhonesRecord) {
    playAndBindOnTheFirstPhone();
    meetBothRecords({{"lv", 3}, {"gold", 77}, {"code", "G2"}});
    for (const char* text : {"Level 3", "Coins: 77", "Level 7", "Coins: 5,030", " 2 won of 3 played "})
        EXPECT_TRUE(sees(text)) << text;

    tap("Use Cloud Save");
    tap("Yes");
    expectTheFirstPhonesHub();
    openFriends();
    until("Mei Lin");
}

TEST_F(Cloud, KeepingTheCurrentCardReplacesTheCloudsRecord) {
    playAndBindOnTheFirstPhone();
    meetBothRecords({{"lv", 3}, {"gold", 77}, {"code", "G2"}});
    tap("Keep This Save");
    tap("No");
    scene("friends");
    // Answering "No" leaves both records alone: nothing has been sent, and the choice is still
    // open.
    EXPECT_THAT(sentTo("backup.php"), IsEmpty());

    tap("Keep This Save");
    tap("Yes");
    until("Mei Lin");
    EXPECT_FALSE(shows("Level 7"));

    // Only a phone with no record of its own can show what the server kept. This directory is a
    // local, which goes before the fixture's members do, so the run on it is ended by quit()
    // first.
    const TemporaryDirectory third;
    launchOn(third);
    revealIntroButtons();
    tap(loginCaption());
    scene("home");
    EXPECT_EQ(stored("user.es")["gold"], "77");
    quit();
}

TEST_F(Cloud, PhoneBoundToAnotherAccountIsAskedTooAndMayWalkAway) {
    playAndBindOnTheFirstPhone();
    meetBothRecords({{"login", "fb"}, {"fbid", "42"}});
    back();
    openFriends();
    wait(1000);
    // Walking away from the choice leaves the old binding in place, and the next log-in has to ask
    // again.
    EXPECT_EQ(stored("user.es")["fbid"], "42");

    tap(loginCaption());
    until("Coins: 5,030");
}

TEST_F(Cloud, HotspotPageIsNotTakenForAnEmptyCloud) {
    for (const char* way : {"intro", "friends"}) {
        launchOn(second, {.user = guest(), .startup = way});
        answerWith("restore.php", "<html>Welcome to our hotel</html>");
        scene(way);
        tapAt(0, 150);
        tap(loginCaption());
        until("Can't reach the sync server");
        wait(1000);
        // A reply that is no record must count as a failure: the phone stays unbound, no backup
        // overwrites the cloud, and no lock is left on the screen.
        EXPECT_EQ(state()["user"]["fbid"], "");
        EXPECT_THAT(sentTo("backup.php"), IsEmpty());
        EXPECT_EQ(locks(), 0);
    }
}

TEST_F(Cloud, RepeatedReloadsLeaveNothingBehind) {
    playAndBindOnTheFirstPhone();
    const auto countsAfterReload = [this] {
        reload();
        scene("home");
        openFriends();
        until("Mei Lin");
        wait(5000);
        const Json now = state();
        return Json{now["objects"], now["tasks"], engine->timers.count()};
    };
    // The baseline is taken after one reload, so that what is set up just once does not count as a
    // leak. The four later reloads must then give exactly the same numbers.
    const Json counts = countsAfterReload();
    for (int again = 0; again < 4; ++again) EXPECT_EQ(countsAfterReload(), counts);
}

} // namespace
} // namespace vemdrel
