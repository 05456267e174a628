/*
 * Plays the stage list, the skill list and the boss dialogs by touch, and checks the outcome in
 * the visible texts, the stored `user.es` and live objects such as `_GM` and `_USER`. Each test
 * builds a player record and launches straight into a list, or into the hub for the campaign, so
 * gold, gems and tutorial flags are known from the start. From there it follows a press through
 * the dialogs into a match or back out, and checks what was paid and what was left behind. Presses
 * that should do nothing are followed by a fixed wait, since they produce no event to wait for.
 */
#include "journey.hpp"
#include "lib/kelvoEx.hpp"
#include "src/_APP/_APP.hpp"
#include "src/data/campaign.hpp"
#include "src/match/_GM.hpp"
#include "src/player/_USER.hpp"
#include "src/player/jobs.hpp"
#include "src/ui/dialog/alert.hpp"
#include "src/ui/dialog/boss.hpp"

namespace vemdrel {
namespace {

using testing::Contains;

/// A player who is through the tutorial and has seen every skill that is open.
std::string player(int lv, const Json& fields = Json::object()) {
    // Experience is derived from the level so that the two agree, and `lvTraining` equals the
    // level so that no skill is left to reveal.
    Json user = {{"tutor", {1, 1, 1, 1, 1, 1}}, {"lv", lv}, {"exp", getExpByLv(lv)}, {"lvTraining", lv}};
    // Replaces whole top-level values: a test that clears one tutorial flag has to pass all six.
    user.update(fields);
    return user.dump();
}

// Starts a list with a given player and measures what is drawn there.
class Lists : public Journey {
protected:
    void open(const std::string& id, const std::string& user, const std::string& language = "en") {
        launch({.user = user, .startup = id, .language = language});
        scene(id);
        wait(100);
    }

    /// Presses a row, and lets whatever it does happen.
    void press(const std::string& name) {
        // The wait follows whether or not the row reacts, so the same helper serves rows that open
        // something and rows that must stay dead.
        tap(name);
        wait(1500);
    }

    void flingToTheEnd() {
        // Each pass moves 350 units in 100 ms and then lets the list coast to rest before the next
        // touch, which would otherwise stop it.
        for (int fling = 0; fling < 4; ++fling) {
            drag(0, 200, 0, -150, 100);
            wait(2500);
        }
    }

    /// Of the topmost text that reads so, in content units.
    static Bounds boundsOf(const std::string& text, const DisplayObject& object = *storyboard->root->parent()) {
        // Matches the whole text, not a part of it; the search starts above the root so that it
        // also covers what lies beside the root.
        if (const auto* label = dynamic_cast<const Lettering*>(&object); label && label->text() == text)
            return label->contentBounds();
        // Later children are drawn over earlier ones, so each further match replaces the last and
        // the topmost wins. Hidden branches are skipped, and an empty result counts as not found.
        Bounds found;
        if (const auto* group = dynamic_cast<const Group*>(&object))
            for (const auto& child : group->children())
                if (const Bounds bounds = child->isVisible ? boundsOf(text, *child) : Bounds{}; bounds.width() > 0)
                    found = bounds;
        return found;
    }

    // Gold is stored as text, and as a double it can hold amounts beyond 32 bits.
    double storedGold() { return std::stod(stored("user.es")["gold"].get<std::string>()); }
};

// With 99999 gold, only the level can be what keeps the other stages shut. The third tutorial flag
// is cleared to bring up the coach mark, which must survive the back key and be recorded as seen
// after the tap.
TEST_F(Lists, ABeginnerIsShownOneStageAndTwoThatIgnorePresses) {
    open("gameList", player(1, {{"gold", 99999}, {"tutor", {1, 1, 0, 1, 1, 1}}}));
    until("New cities open");
    back();
    wait(1000);
    EXPECT_EQ(top(), "gameList");
    tapAt(0, 100);
    wait(1500);
    EXPECT_EQ(stored("user.es")["tutor"][2], 1);

    EXPECT_TRUE(sees("Unlocks at level 2"));
    EXPECT_TRUE(sees("Locked"));
    EXPECT_FALSE(shows("Bangkok"));
    EXPECT_FALSE(shows("rounds"));
    press("Kyoto");
    EXPECT_EQ(top(), "gameList");
    EXPECT_EQ(stored("user.es")["unlockGame"], 1);

    tap("Barcelona");
    scene("lookup");
    EXPECT_FALSE(_GM->isBossBattle());
}

// One gem is worth 1000 gold here: 500 + 1000 = 1500, which is exactly the fee. The gold is still
// 1500 in the lookup scene and 0 in the room, so the fee is taken on entering the match and not
// when the stage is chosen.
TEST_F(Lists, GemsOpenAStageAndAreExchangedForItsFee) {
    const Json beaten = {9, 9, 0, 1};
    open("gameList", player(3, {{"gold", 500}, {"gem", 1}, {"game", {beaten, beaten, beaten, beaten}}}));
    EXPECT_EQ(stored("user.es")["unlockGame"], 4);

    press("Bangkok");
    EXPECT_EQ(top(), "ui.dialog.exchange");
    EXPECT_THAT(texts(), Contains("1000"));
    back();
    scene("gameList");
    // Backing out of the exchange has to drop the chosen stage as well as keep the gem.
    EXPECT_EQ(_GM->game, nullptr);
    EXPECT_EQ(_USER->gem, 1);

    press("Bangkok");
    tap("Trade");
    scene("lookup");
    EXPECT_EQ(stored("user.es")["gem"], 0);
    EXPECT_EQ(storedGold(), 1500);
    scene("room");
    EXPECT_EQ(storedGold(), 0);
}

TEST_F(Lists, AStageStaysListedWithoutItsFeeButTooFewGemsBuyNothing) {
    open("gameList", player(2, {{"gold", 0}, {"gem", 0}}));
    EXPECT_EQ(stored("user.es")["unlockGame"], 3);
    EXPECT_TRUE(sees("Entry fee: 400"));

    press("Paris");
    // Captions are looked up by their Chinese key, so the same line works in whichever language
    // the game runs.
    tap(_("確定"));
    scene("ui.dialog.exchange");
    press("Too few gems");
    // The press on a button the player cannot afford must neither close the dialog nor start a
    // match; back then returns to the boss dialog beneath.
    EXPECT_EQ(top(), "ui.dialog.exchange");
    back();
    scene("ui.dialog.boss");
    EXPECT_EQ(_GM->game, nullptr);
    EXPECT_EQ(storedGold(), 0);
    tapAt(0, 200);
    scene("gameList");
}

TEST_F(Lists, ABossIsChallengedAndLeavesNoTraceInTheNextMatch) {
    open("gameList", player(2, {{"gold", 300}, {"game", {{0, 0, 0, 0}, {3, 1, 2, 0}}}}));
    press("Kyoto");
    EXPECT_TRUE(sees("Beat me 2 times"));
    EXPECT_TRUE(sees("1/2"));
    tap(_("確定"));
    until(_("挑戰關主"));
    EXPECT_EQ(_GM->game->rivalAI->bossID, 2);

    scene("lookup");
    tap("Cancel");
    scene("gameList");
    // Cancelling the lookup costs nothing, because the fee is not due before the room.
    EXPECT_EQ(_USER->gold, 300);
    tap("Barcelona");
    scene("lookup");
    // The stage chosen next must get an ordinary rival, although the cancelled match had set up a
    // boss.
    EXPECT_FALSE(_GM->game->rivalAI->isBoss);
}

TEST_F(Lists, ALockedBossCardOffersOnlyItsHelpAndLeavesNothingBehind) {
    open("gameList", player(2));
    // Shows the card directly with its optional parts set: a lock, a help page from the resources
    // and music of its own.
    storyboard->showOverlay<BossDialog>({.boss = _CAMPAIGN->data[3].boss,
                                         .stage = _CAMPAIGN->data[3].stage,
                                         .desc = "That is all for today",
                                         .isShowLight = true,
                                         .isLock = true,
                                         .help = BossDialog::HelpPage{"How to", "campaign/varmu/howto.html", Dir::res},
                                         .music = BossDialog::Music{"start"}});
    wait(1500);
    EXPECT_FALSE(shows("0/5"));
    EXPECT_FALSE(shows("1,000"));
    tap("Event info");
    scene("ui.dialog.webView");
    back();
    scene("ui.dialog.boss");
    // Closing the help page must not bring back the list's music; that is due only when the boss
    // card itself closes.
    EXPECT_NE(getActiveMusicName(), "main");
    tap("Close");
    scene("gameList");
    EXPECT_EQ(getActiveMusicName(), "main");

    // An ordinary boss opened afterwards has to show its own progress and no help button, so
    // nothing of the previous card's options may linger.
    press("Kyoto");
    EXPECT_TRUE(sees("0/2"));
    EXPECT_FALSE(shows("Event info"));
}

// Same help button as on the locked card, but no folder is given, so the path is taken as a URL
// and the page comes over the network.
TEST_F(Lists, ABossHelpPageWithoutAFolderIsAnAddress) {
    open("gameList", player(2));
    storyboard->showOverlay<BossDialog>({.boss = _CAMPAIGN->data[1].boss,
                                         .stage = _CAMPAIGN->data[1].stage,
                                         .help = BossDialog::HelpPage{"Rules", _APP->url.help + "en/rule.html"}});
    scene("ui.dialog.boss");
    tap("Event info");
    until("How to play");
}

TEST_F(Lists, TheListDragsFlingsSpringsBackAndSwipesHome) {
    open("gameList", player(20, {{"gold", 5e9}}));
    const double restY = boundsOf("Barcelona").yMin;
    drag(0, -100, 0, 100, 400);
    wait(2000);
    EXPECT_NEAR(boundsOf("Barcelona").yMin, restY, 1);
    // The finger travels only 100 units, so moving by more than 200 proves that the list kept
    // going after release.
    drag(0, 100, 0, 0, 100);
    wait(2500);
    EXPECT_LT(boundsOf("Barcelona").yMin, restY - 200);

    // Direction and speed both matter: a fast swipe to the left and a slow one to the right, 200
    // units in 1000 ms, are ignored, while the same distance to the right in 300 ms leads home.
    drag(100, 0, -100, 0, 100);
    wait(1000);
    drag(-100, 0, 100, 0, 1000);
    wait(1000);
    EXPECT_EQ(top(), "gameList");
    drag(-100, 0, 100, 0, 300);
    scene("home");

    tap("Play");
    scene("gameList");
    // This swipe starts 55 units below the top of the screen, to show that the gesture works there
    // too.
    drag(-20, _TOP(55), 120, _TOP(55), 200);
    scene("home");
}

TEST_F(Lists, ASwipeBegunWhileADialogRisesDoesNotLeaveItOverTheHub) {
    open("gameList", player(2, {{"gold", 300}, {"game", {{0, 0, 0, 0}, {3, 1, 2, 0}}}}));
    tap("Kyoto");
    // Waits only until the dialog is on top, not until input is free, because the touch has to
    // begin while the lock is held.
    waitFor("the boss", [] { return top() == "ui.dialog.boss"; });
    // The finger lands while the dialog still holds input, and lifts over its dimmed backdrop.
    handset().touch(TouchEvent::Phase::began, {-100, -220});
    waitFor("input", [] { return locks() == 0; });
    handset().touch(TouchEvent::Phase::moved, {100, -220});
    handset().touch(TouchEvent::Phase::ended, {100, -220});
    wait(1500);
    // The scene and the topmost item are checked separately: a change of scene beneath the dialog
    // would not show in `top()`.
    EXPECT_EQ(state()["scene"], "gameList");
    EXPECT_EQ(top(), "ui.dialog.boss");
}

// The alert is shown right after the back press, before the press has taken effect. The pending
// return to the hub must then be dropped; the next press closes the alert, and only the one after
// that goes home.
TEST_F(Lists, TheBackKeyLeavesNoDialogThatCameUpBeforeItsPressLandedOverTheHub) {
    open("gameList", player(2));
    back();
    storyboard->showOverlay<AlertDialog>({.title = "Offline"});
    wait(1500);
    EXPECT_EQ(state()["scene"], "gameList");
    EXPECT_EQ(top(), "ui.dialog.alert");
    back();
    scene("gameList");
    back();
    scene("home");
}

TEST_F(Lists, TheLastStagesAmountsFitTheirBoxes) {
    for (const char* language : {"en", "zh_tw", "th"}) {
        SCOPED_TRACE(language);
        // The fee is 4,000,000,000 and the player has 1,000,000, so 3,999,000,000 is missing. At
        // 1000 gold a gem that takes exactly the 3,999,000 gems given here, so the widest amounts
        // appear and the exchange can be offered.
        open("gameList", player(20, {{"gold", 1e6}, {"gem", 3'999'000}}), language);
        flingToTheEnd();
        EXPECT_LT(boundsOf("4,000,000,000").xMax, _W - 95) << "reaches under the boss's badge";

        press(_STAGE->data[18].name);
        EXPECT_GT(boundsOf(_("入場費:")).xMin, 100) << "reaches behind the boss";
        EXPECT_LT(boundsOf("4,000,000,000").xMax, _W);
        press(_("確定"));
        EXPECT_GT(boundsOf(_("使用寶石交換")).xMin, 0);
        EXPECT_LT(boundsOf("3999000000").xMax, _W);
        back();
        scene("ui.dialog.boss");
    }
}

// Level 6 with `lvTraining` at 1 makes the list reveal the skills opened since. The stored 2 makes
// the first row offer level 3, and the 4 is the top level, which has nothing left to sell.
TEST_F(Lists, NewSkillsAreRevealedAndOnlyOpenOnesAreOffered) {
    open("trainingList", player(6, {{"lvTraining", 1}, {"training", {2, 0, 4}}}));
    EXPECT_EQ(stored("user.es")["lvTraining"], 6);
    EXPECT_FALSE(shows("Unlocks at level 5"));
    EXPECT_TRUE(sees("Unlocks at level 9"));
    EXPECT_FALSE(shows("Unlocks at level 11"));

    for (const char* row : {"Top level reached", "Unlocks at level 7"}) {
        press(row);
        EXPECT_EQ(top(), "trainingList") << row;
    }
    press("Reflexes Lv.3");
    EXPECT_EQ(top(), "ui.dialog.buySkill");
    back();
    wait(1500);
    EXPECT_EQ(top(), "trainingList");
    // Looking at a skill and going back must not start any training.
    EXPECT_EQ(worker->getJob(kTrainingJob), nullptr);
}

TEST_F(Lists, TheSkillTutorialPointsAtTheFirstRowAfterALongReveal) {
    open("trainingList", player(20, {{"lvTraining", 1}, {"tutor", {1, 1, 1, 1, 0, 1}}}));
    // However many rows the reveal passed, the first has to be back in its place, since the coach
    // mark points there.
    EXPECT_NEAR(boundsOf("Reflexes").center().y, 100, 15);
    tapAt(0, _TOP(120));
    wait(1500);
    EXPECT_EQ(top(), "trainingList");
    EXPECT_EQ(stored("user.es")["tutor"][4], 1);
}

// Four of the five gems go and the gold ends at 100 again, so the price equals what the gems
// brought. At 1000 gold a gem that is 4000: the missing 3900 is rounded up to whole gems, and the
// remainder stays with the player.
TEST_F(Lists, ASkillIsBoughtWithAnExchangeAndTrainsOnTheHub) {
    open("trainingList", player(4, {{"gold", 100}, {"gem", 5}, {"training", {2}}}));
    press("Reflexes Lv.3");
    tap("Learn");
    scene("ui.dialog.exchange");
    EXPECT_TRUE(sees("Not enough for the training"));
    tap("Trade");
    scene("home");

    EXPECT_TRUE(sees("Reflexes Lv.3"));
    EXPECT_EQ(storedGold(), 100);
    EXPECT_EQ(stored("user.es")["gem"], 1);
    const Json job = stored("user.es")["jobs"][kTrainingJob];
    EXPECT_EQ(job["lv"], 3);
    EXPECT_EQ(job["timeTotal"], 300);
}

TEST_F(Lists, TheThreeCampaignBossesAreBeatenInTurn) {
    // The event is offered by the clock, so the start is pinned to a moment within it and does not
    // depend on the day the test runs.
    constexpr double kMidAugust2016 = 1'471'262'400;
    // The level's score bonus outweighs any run of luck that a boss may have.
    launch({.user = player(90, {{"gold", 5000}}), .startup = "home", .language = "zh_tw", .now = kMidAugust2016});
    scene("home");

    // Every boss has to be beaten `goal` times before the next comes up. The counter is read
    // before each challenge, so with a goal of 5 it runs from 0/5 to 4/5.
    for (const auto& [boss, stage] : _CAMPAIGN->data)
        for (int wins = 0; wins < boss.goal; ++wins) {
            scene("home");
            tap("活動時間 ~ 8/31");
            until(fmt::format("{}/{}", wins, boss.goal));
            tap("確定");
            scene("room");
            EXPECT_EQ(_GM->game->rivalPicPath, boss.ai.picPath);
            EXPECT_EQ(getActiveMusicName(), "kavo");
            for (int rounds = stage.round; rounds > 0; --rounds) answer(Answer::right);

            waitFor("the results", [] { return top() == "report"; });
            // The way back from the results varies, as a dialog for a beaten boss may come up.
            // Once a second the loop confirms that dialog if input is free, and otherwise presses
            // back. After 60 tries it gives up, and the `scene("home")` that follows reports the
            // failure.
            for (int second = 0; second < 60 && top() != "home"; ++second) {
                top() == "ui.dialog.bossPass" && locks() == 0 ? tap("確定") : back();
                wait(1000);
            }
        }

    scene("home");
    // With the last boss beaten the event's button has to vanish, although the date is still
    // within the event.
    EXPECT_FALSE(shows("活動時間"));
    EXPECT_EQ(stored("user.es")["kavo3"][1], 5);
    EXPECT_EQ(getActiveMusicName(), "main");
}

} // namespace
} // namespace vemdrel
