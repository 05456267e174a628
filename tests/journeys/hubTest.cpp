// The hub: its layouts, the bank, a training, and what it settles or asks on the way in and out.
#include "journey.hpp"

#include "engine/engine.hpp"
#include "engine/text.hpp"
#include "src/match/_GM.hpp"
#include "src/player/_USER.hpp"
#include "src/player/jobs.hpp"
#include "src/scenes/home.hpp"
#include "src/ui/_METRO_BUTTON.hpp"
#include "src/ui/_TUTOR.hpp"
#include "src/ui/dialog/boss.hpp"
#include "src/ui/dialog/finishJob.hpp"
#include "src/ui/home/tileCampaignXmas.hpp"

namespace vemdrel {
namespace {

// Journeys through the hub, each starting there with a stored player whose fields the test
// chooses. They tap tiles, move the clock or restart the game, then compare the screen with the
// saved record. The bank and the training are jobs that run by the clock, so most of the numbers
// follow from the time passed since the test date or the last harvest. The rest cover the lessons,
// the questions asked on arrival or leaving, and the campaign tiles, whose bosses are beaten by
// writing wins straight into the statistics.
constexpr double kDay = 24 * 3600;
// Midnight UTC, in seconds. The tile runs for 28 days from here, up to the first moment of
// September 1st, which agrees with the 8/31 in its caption.
constexpr double kAugust4th2016 = 1'470'268'800;
constexpr const char* kCampaignPeriod = "活動時間 ~ 8/31";

// Counts as many wins as the boss asks for without playing a match, so the next entry of the
// campaign comes up.
void beat(const CampaignEntry& entry) {
    for (int win = 0; win < entry.boss.goal; ++win) addGameStat(entry.stage, Stat::win);
}

class Hub : public Journey {
protected:
    /// A player who is through the tutorial, unless `user` says otherwise.
    void arrive(Json user = Json::object(), LaunchOptions options = {}) {
        // emplace() leaves a key alone that is already there, so a test's own "tutor" or "showAd"
        // wins over these defaults.
        user.emplace("tutor", Json{1, 1, 1, 1, 1, 1});
        user.emplace("showAd", false);
        options.user = user.dump();
        options.startup = "home";
        launch(options);
        waitFor("the hub", [] { return top() == "home"; });
    }

    // The seconds may be negative, which sets the clock back while the game is closed.
    void comeBack(double secondsLater) {
        restart(secondsLater);
        scene("home");
    }

    // A job of 100 steps that takes the given seconds in all: for 600 seconds, each step lasts 6.
    // It starts at the test date, so it is already running when the hub opens.
    static Json training(int skill, double seconds) {
        return {{kTrainingJob, Job{.id = kTrainingJob,
                                   .limit = 100,
                                   .speed = seconds / 100,
                                   .name = "Practice",
                                   .dataid = skill,
                                   .desc = "Makes perfect",
                                   .icon = "img/icon/training/score.png",
                                   .lv = 1,
                                   .timeStart = kTestDate,
                                   .timeTotal = seconds}}};
    }

    // Looked up at each call, so that after a restart it gives the hub of the new run. Don't keep
    // the reference across comeBack().
    static Home& home() { return *storyboard->getScene<Home>(); }
    static const BossDialog::Params& bossOnOffer() { return storyboard->getScene<BossDialog>()->params; }
    Json saved(const char* key) { return stored("user.es")[key]; }
};

TEST_F(Hub, BankPaysWhatItHasMadeAndNoMore) {
    arrive();
    scene("home");
    EXPECT_FALSE(shows("Skills"));
    EXPECT_TRUE(sees("@ 30/30"));
    EXPECT_TRUE(home().tileBank->isAlert());

    tap("Bank");
    EXPECT_TRUE(sees("@ +30"));
    EXPECT_TRUE(sees("@ 0/30"));
    EXPECT_TRUE(sees("00:30:00"));
    EXPECT_FALSE(home().tileBank->isAlert());

    // A coin takes a minute, so after five seconds there is nothing to harvest, and the tap must
    // not reset the time already passed.
    wait(5000);
    tap("Bank");
    EXPECT_FALSE(shows("@ +"));
    EXPECT_EQ(saved("gold"), "130");

    // With the five seconds waited above this makes 60, just enough for one coin.
    clock(55);
    until("@ 1/30");
    tap("Bank");
    EXPECT_EQ(saved("gold"), "131");
}

TEST_F(Hub, StatusBarCountsUpAndDownInStridesThatShrinkNearTheTotal) {
    arrive({{"gold", "0"}, {"gem", 500}});
    scene("home");
    const auto counters = [this] {
        const auto shown = texts();
        // The gold and the gems have no caption of their own; they are found as the first and
        // second text after the level, so this depends on the order in which the bar is drawn.
        const auto level = std::ranges::find_if(shown, [](const std::string& text) { return text.starts_with("LV:"); });
        return std::pair{*std::next(level), *std::next(level, 2)};
    };
    std::vector<std::string> golds{counters().first}, gems{counters().second};
    // The half coin must not show: the counter stops at 234.
    _USER->gold = 234.5;
    _USER->gem = 120;
    saveUser();
    // Sampled on every frame, but noted only when a number changes, so the lists hold each value
    // once however long it stays.
    for (int frame = 0; frame < 60; ++frame) {
        wait(16);
        const auto [gold, gem] = counters();
        if (gold != golds.back()) golds.push_back(gold);
        if (gem != gems.back()) gems.push_back(gem);
    }
    // The stride is the largest of 100, 50, 10, 5 and 1 that is less than what remains. From 500
    // to 120 gems, 380 are left, so three strides of 100 lead to 200; 80 left gives 50, 30 and 20
    // give 10, 10 gives 5, and the last five go one by one.
    EXPECT_THAT(golds, testing::ElementsAre("0", "100", "200", "210", "220", "230", "231", "232", "233", "234"));
    EXPECT_THAT(gems, testing::ElementsAre("500", "400", "300", "200", "150", "140", "130", "125", "124", "123", "122",
                                           "121", "120"));

    _USER->gold = 1'234'567;
    // With true the counter skips the strides and shows the total by the next frame.
    saveUser(true);
    wait(16);
    EXPECT_EQ(counters().first, "1234567");
}

TEST_F(Hub, JobsGoOnWhileTheGameIsClosed) {
    arrive({{"lv", 4}, {"jobs", training(2, 3600)}});
    tap("Bank");

    // Ten minutes fill ten coins and take ten minutes off the training's hour.
    comeBack(600);
    EXPECT_TRUE(sees("@ 10/30"));
    EXPECT_TRUE(sees("Investing Lv.1"));
    EXPECT_TRUE(sees("00:50:00"));
    EXPECT_FALSE(home().tileTraining->isAlert());

    comeBack(kDay);
    EXPECT_TRUE(sees("@ 30/30"));
    EXPECT_TRUE(home().tileBank->isAlert());
    EXPECT_TRUE(home().tileTraining->isAlert());

    tap("Skills");
    scene("ui.dialog.finishJob");
    EXPECT_TRUE(sees("Bank capacity +100%"));
    back();
    scene("home");
    EXPECT_FALSE(shows("Investing"));
    // The finished skill doubles the bank from 30 to 60, and after a day away it is full at its
    // new size.
    EXPECT_TRUE(sees("@ 60/60"));
    tap("Bank");
    // The 100 at the start, 30 from the first harvest and 60 from this one.
    EXPECT_EQ(saved("gold"), "190");
    // The gem the player began with is still there: a training that has run its course costs
    // nothing.
    EXPECT_EQ(saved("gem"), 1);
    EXPECT_FALSE(saved("jobs").contains(kTrainingJob));
}

TEST_F(Hub, ClockSetBackSlowsBothJobsAndTheNextHarvestForgivesTheBank) {
    arrive({{"lv", 2}, {"jobs", training(1, 600)}});
    tap("Bank");

    comeBack(-600);
    // With the clock behind, every step of a job takes an hour: 30 coins need 30 hours and the 100
    // steps of the training 100 hours.
    EXPECT_TRUE(sees("@ 0/30"));
    EXPECT_TRUE(sees("30:00:00"));
    EXPECT_TRUE(sees("100:00:00"));

    // One hour is one step at the slowed pace, hence a single coin. Harvesting it brings the bank
    // back to its usual 30 minutes.
    clock(3600);
    until("@ 1/30");
    tap("Bank");
    EXPECT_TRUE(sees("00:30:00"));
    EXPECT_EQ(saved("gold"), "131");
    EXPECT_EQ(saved("jobs")[kBankJob]["isCheat"], false);
}

TEST_F(Hub, BoostTakesThePriceThatWasAccepted) {
    arrive({{"lv", 2}, {"gem", 3}, {"jobs", training(1, 1200)}});
    tap("Skills");
    scene("ui.dialog.boostJob");
    until("Training: Practice");

    // Four gems are one too many.
    tap("Finish Now");
    // Long enough for a count-down to have run its course, had the offer been accepted with too
    // few gems.
    wait(8000);
    EXPECT_EQ(top(), "ui.dialog.boostJob");
    back();
    scene("home");

    tap("Skills");
    // Five minutes less bring the price down from four gems to the three that the player has.
    clock(300);
    until("00:14:");
    tap("Finish Now");
    wait(100);
    // The training ends by itself in the middle of the count-down.
    clock(kDay);
    scene("ui.dialog.finishJob");
    tapAt(0, 0);
    scene("home");
    EXPECT_FALSE(home().tileTraining->isAlert());
    // All three gems are gone although the training ended by itself during the count-down: the
    // price holds from the moment it was accepted.
    EXPECT_EQ(saved("gem"), 0);
    EXPECT_EQ(saved("training")[0], 1);
}

TEST_F(Hub, TrainingThatEndsUnderTheOfferIsFree) {
    arrive({{"lv", 2}, {"jobs", training(1, 10)}});
    tap("Skills");
    scene("ui.dialog.boostJob");
    // The training takes ten seconds and ends while the offer is open. Its button then reads
    // "Done" and takes no gem.
    tap("Done");
    scene("ui.dialog.finishJob");
    EXPECT_EQ(saved("gem"), 1);
    EXPECT_EQ(saved("training")[0], 1);
}

TEST_F(Hub, FinishCardFallsBackOnTheSkillsIconForOneThatIsNoPicture) {
    Json jobs = training(1, 1);
    // This names a folder, not a picture. The card has to open all the same, with no failed load
    // to end the journey.
    jobs[kTrainingJob]["icon"] = "img";
    arrive({{"lv", 2}, {"jobs", jobs}});
    wait(2000);
    tap("Skills");
    scene("ui.dialog.finishJob");
}

TEST_F(Hub, FinishCardStopsTheSkillTilesPulseWhoeverOpenedIt) {
    arrive({{"lv", 2}, {"jobs", training(1, 1)}});
    wait(2000);
    ASSERT_TRUE(home().tileTraining->isAlert());

    // With the job gone the worker has nothing more to tell the tile.
    worker->removeJob(kTrainingJob);
    // Opened directly instead of by the tile, so the card itself has to quiet the tile.
    storyboard->showOverlay<FinishJobDialog>({});
    scene("ui.dialog.finishJob");
    tapAt(0, 0);
    scene("home");
    EXPECT_FALSE(home().tileTraining->isAlert());
}

TEST_F(Hub, TileNamesTheNextLevelOfTheSameSkill) {
    arrive({{"lv", 2}, {"jobs", training(1, 1)}});
    wait(2000);
    tap("Skills");
    scene("ui.dialog.finishJob");
    back();
    scene("home");

    // The job is given no name; the caption must come from the skill with this number and the
    // job's level.
    worker->addJob({.id = kTrainingJob, .limit = 100, .dataid = 1, .lv = 2});
    EXPECT_TRUE(sees("Reflexes Lv.2"));
}

TEST_F(Hub, TrainingOfAnUnknownSkillIsDropped) {
    // No skill has the number 99. The finished job must be removed without a card and without an
    // alert on the tile.
    arrive({{"lv", 2}, {"jobs", training(99, 1)}});
    wait(3000);
    EXPECT_EQ(worker->getJob(kTrainingJob), nullptr);
    EXPECT_FALSE(home().tileTraining->isAlert());
}

TEST_F(Hub, BoostOfferEndsWithItsDialog) {
    arrive({{"lv", 2}, {"jobs", training(1, 600)}});
    tap("Skills");
    scene("ui.dialog.boostJob");
    // A weak pointer, since a strong one would itself keep the dialog alive. It expires only if no
    // timer or handler of the offer still holds the dialog.
    const std::weak_ptr dialog = storyboard->getScene("ui.dialog.boostJob");
    storyboard->removeScene("ui.dialog.boostJob");
    wait(6000);
    EXPECT_TRUE(dialog.expired());

    tap("Skills");
    tap("I'll Wait");
    scene("home");
}

TEST_F(Hub, BackKeyAsksBeforeLeavingButNotDuringTheBankLesson) {
    // The second flag is the bank lesson's; as it is still 0, the lesson starts on arrival.
    arrive({{"tutor", {1, 0, 1, 1, 1, 1}}});
    waitFor("the lesson", [] { return isTutorRunning() && locks() == 0; });
    back();
    // The back key is ignored during the lesson; otherwise the question about leaving would lie
    // over the tile that has to be tapped.
    EXPECT_EQ(top(), "home");
    tap("Bank");
    waitFor("its end", [] { return !isTutorRunning() && locks() == 0; });
    EXPECT_EQ(saved("gold"), "130");

    back();
    scene("ui.dialog.confirm");
    // A tap beside the question closes it and counts as a refusal.
    tapAt(0, 220);
    scene("home");
    EXPECT_EQ(handset().device.exitRequests, 0);

    back();
    tap("Yes");
    wait(100);
    EXPECT_EQ(handset().device.exitRequests, 1);
}

TEST_F(Hub, RatingIsThankedWithOneGemOnAndroidOutsideTaiwan) {
    // Each case fails one of the two conditions: the first has the wrong device, the second the
    // wrong language.
    for (const LaunchOptions& elsewhere : {LaunchOptions{.device = DeviceKind::ios}, {.language = "zh_tw"}}) {
        arrive({{"rating", 1}}, elsewhere);
        wait(2000);
        EXPECT_EQ(top(), "home");
    }

    arrive({{"rating", 1}}, {.language = "en", .device = DeviceKind::android});
    scene("ui.dialog.collect");
    // Leaving the game and coming back with the gift open must not hand it out twice; the two gems
    // below are the first one and a single gift.
    suspend();
    resume();
    tap(_("領取"));
    scene("home");
    comeBack(0);
    EXPECT_EQ(saved("gem"), 2);
    // 2 marks the rating as thanked, and it is read after a restart, so the gift cannot come
    // again.
    EXPECT_EQ(saved("rating"), 2);
}

TEST_F(Hub, MatchKilledHalfwayIsLostOnce) {
    arrive({{"gold", 1000}});
    tap("Play");
    tap(_STAGE->data[1].name);
    answer(Answer::right);
    answer(Answer::right);
    const double fee = _STAGE->data[1].bet;

    restart();
    scene("ui.dialog.nonFinishGame");
    const double loss = -_GM->result.gameGoldDiff;
    // The loss is at least the fee. The exact sum is taken from the result, and the screen and the
    // saved gold are compared with it.
    EXPECT_GE(loss, fee);
    until("Result: Interrupted");
    EXPECT_TRUE(sees("-" + wholeText(loss)));
    // A tap outside does not close the verdict yet, so the player has time to read it.
    tapAt(0, 220);
    wait(1000);
    EXPECT_EQ(top(), "ui.dialog.nonFinishGame");

    // Killed again, with the verdict still on screen.
    comeBack(0);
    wait(1000);
    EXPECT_EQ(top(), "home");
    // The loss was charged and saved before the verdict closed, so the second restart goes
    // straight to the hub, with one defeat and the fee taken once.
    EXPECT_EQ(saved("gold"), wholeText(1000 - loss));
    EXPECT_EQ(saved("lose"), 1);
    EXPECT_EQ(saved("exp"), "0");
}

TEST_F(Hub, FortunesStayInTheirBoxes) {
    arrive({{"gold", "123456789012345"}, {"gem", 99999999}});
    // Walks the whole tree of the status bar for a lettering with exactly this text. If there is
    // none, value() throws and the test fails, instead of comparing empty bounds.
    const auto placeOf = [](const std::string& text) {
        std::optional<Bounds> found;
        const std::function<void(const DisplayObject&)> search = [&](const DisplayObject& object) {
            if (const auto* lettering = dynamic_cast<const Lettering*>(&object); lettering && lettering->text() == text)
                found = lettering->contentBounds();
            if (const auto* group = dynamic_cast<const Group*>(&object))
                for (const auto& child : group->children()) search(*child);
        };
        search(*storyboard->hud);
        return found.value();
    };
    until("123456789012345");
    const Bounds gold = placeOf("123456789012345"), gem = placeOf("99999999");
    EXPECT_LE(gold.xMax, engine->screen.size.x - 4);
    // The gems stand to the left of the gold, and the 28 units between them are the room for the
    // coin.
    EXPECT_LT(gem.xMax, gold.xMin - 28) << "clear of the coin";
}

TEST_F(Hub, SkillTileIsUnveiledAndLeadsToTheList) {
    // Only the fourth flag is open: the tile needs unveiling, but the lesson behind it counts as
    // done, so no tutor may run.
    arrive({{"lv", 2}, {"tutor", {1, 1, 1, 0, 1, 1}}});
    EXPECT_FALSE(isTutorRunning());
    tap("Skills");
    scene("trainingList");
    EXPECT_EQ(saved("tutor")[3], 1);
}

TEST_F(Hub, SkillLessonEndsWhenTheTileFinishesATrainingInsteadOfOpeningTheList) {
    // Here both the unveiling and the lesson are open, and a training that ends after a second
    // changes what the tile does when tapped.
    arrive({{"lv", 2}, {"tutor", {1, 1, 1, 0, 0, 1}}, {"jobs", training(1, 1)}});
    waitFor("the lesson", [] { return isTutorRunning() && locks() == 0; });
    tap("Skills");
    scene("ui.dialog.finishJob");
    back();
    scene("home");
    // The lesson has to let go at this point, or it would go on blocking the hub, which the visit
    // to the match list puts to the test.
    EXPECT_FALSE(isTutorRunning());
    tap("Play");
    scene("gameList");
    back();
    scene("home");

    tap("Skills");
    scene("trainingList");
    until("New skills open");
    waitFor("the lesson to take a tap", [] { return locks() == 0; });
    tapAt(0, 100);
    waitFor("its end", [] { return !isTutorRunning(); });
    EXPECT_EQ(saved("tutor"), Json({1, 1, 1, 1, 1, 1}));
}

TEST_F(Hub, ATileKeepsAHangingPictureWhereItWasAndLetsTheFingerStrayByItsCancelEdge) {
    arrive();
    int releases = 0;
    const auto tile = _METRO_BUTTON({.imgPath = "img/tile/bank.jpg",
                                     .imgAnchor = {0.5, 0},
                                     .cancelEdge = {10, 10},
                                     .onRelease = [&] { ++releases; }},
                                    {.parent = engine->screen.stage, .x = _CX, .y = _CY});
    tile->setHeight(130);
    EXPECT_EQ(tile->picture->y, -30 / 2 + 5);

    // The shadow makes the tile 104 wide.
    for (const auto& [x, count] : {std::pair{52.0 + 9, 1}, {52.0 + 11, 0}}) {
        // Half of 104 is 52, and the cancel edge adds 10: a finger at 61 still releases the tile,
        // one at 63 has left it. The count starts from zero for each case.
        releases = 0;
        handset().touch(TouchEvent::Phase::began, {0, 0});
        handset().touch(TouchEvent::Phase::moved, {x, 0});
        handset().touch(TouchEvent::Phase::ended, {x, 0});
        EXPECT_EQ(releases, count) << x;
    }
}

TEST_F(Hub, SponsorTileKeepsItsDatesAndLanguage) {
    // The cases stand a minute before or exactly on each limit: the first moment is included, the
    // last is not. The final case is within the dates but in another language.
    const struct {
        const char* language;
        double now;
        bool isShown;
    } cases[] = {
        {"zh_tw", kAugust4th2016 - 60, false},
        {"zh_tw", kAugust4th2016, true},
        {"zh_tw", kAugust4th2016 + 28 * kDay - 60, true},
        {"zh_tw", kAugust4th2016 + 28 * kDay, false},
        {"en", kAugust4th2016, false},
    };
    for (const auto& [language, now, isShown] : cases) {
        arrive(Json::object(), {.language = language, .now = now});
        scene("home");
        EXPECT_EQ(shows(kCampaignPeriod), isShown) << language << " at " << wholeText(now);
    }
}

TEST_F(Hub, SponsorTileOffersItsBossesInTurnAndThenGoes) {
    arrive(Json::object(), {.language = "zh_tw", .now = kAugust4th2016});
    // The tile offers the first boss not yet beaten, so each round must show the next entry of the
    // table. The dialog is only closed; the wins come from beat().
    for (const CampaignEntry& entry : _CAMPAIGN->data) {
        tap(kCampaignPeriod);
        scene("ui.dialog.boss");
        EXPECT_EQ(bossOnOffer().stage.campaign, entry.stage.campaign);
        EXPECT_EQ(getActiveMusicName(), "kavo");
        back();
        beat(entry);
    }
    tap(kCampaignPeriod);
    until("今日活動已結束");

    // The wins must be on disk before the restart, as the hub decides from the stored record
    // whether to show the tile at all.
    saveUser();
    comeBack(0);
    EXPECT_FALSE(shows(kCampaignPeriod));
}

TEST_F(Hub, SeasonalTileRunsUntilItsLastBossIsBeaten) {
    arrive();
    scene("home");
    EXPECT_FALSE(shows("CHRISTMAS PARTY"));

    // Built from the entries 1, 2 and 3 of the other campaign, since the table's size is read
    // before each one is added. The different greetings tell which one is on offer.
    std::vector<TileCampaignXmas::Entry> table;
    for (const char* greeting : {"Ho!", "Ho ho!", "Ho ho ho!"})
        table.push_back({_CAMPAIGN->data[static_cast<int>(table.size()) + 1], {greeting}});
    // The ordinary hub has no such tile, as checked above, so the test makes one and hands it to
    // the hub.
    const auto tile = _UI<TileCampaignXmas>({table}, {.parent = &home()});
    for (const auto& entry : table) {
        home().showCampaignXmas(*tile);
        tap("CHRISTMAS PARTY");
        scene("ui.dialog.boss");
        EXPECT_EQ(bossOnOffer().desc, entry.op.front());
        back();
        beat(entry);
    }
    tap("CHRISTMAS PARTY");
    scene("ui.dialog.boss");
    until("活動已結束");

    // With every boss beaten, asking for the tile once more must leave it hidden.
    home().showCampaignXmas(*tile);
    EXPECT_FALSE(shows("CHRISTMAS PARTY"));
}

} // namespace
} // namespace vemdrel
