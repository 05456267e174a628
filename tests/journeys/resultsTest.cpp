// Before and after a match: the fee, the settlement, the rewards and the rematch.
#include "journey.hpp"

#include "engine/filters.hpp"
#include "lib/kelvoEx.hpp"
#include "src/data/campaign.hpp"
#include "src/match/_GM.hpp"
#include "src/player/_USER.hpp"
#include "src/ui/dialog/collect.hpp"
#include "src/ui/report/contestant.hpp"

#include <set>

namespace vemdrel {
namespace {

using namespace testing;
using enum Simulation;

// After start(), a test takes one of two roads. search() goes through the lookup scene, which
// takes the fee and leads to the room, while skipToResults() has robots play both sides and opens
// the report at once. _USER and _GM show the state in memory, saved() the state on disk.
class Results : public Journey {
protected:
    /// At home, with the tutorial done: level 4, and 1000 gold unless `fields` says otherwise.
    void start(const Json& fields = Json::object(), LaunchOptions options = {}) {
        Json user = {{"tutor", {1, 1, 1, 1, 1, 1}}, {"code", "77"}, {"lv", 4}, {"exp", 200}, {"gold", 1000}};
        // Keys in `fields` replace those above and the others stay, so {"gold", 0} still leaves
        // level 4 and 200 exp. Tests that loop call start() in each pass to begin again from the
        // same player.
        user.update(fields);
        options.user = user.dump();
        options.startup = "home";
        launch(std::move(options));
        scene("home");
    }

    static GameOptions against(Simulation rival, int stage = 1) {
        return {.stage = _GM->createStage(stage), .rivalAI = createAI({.stageID = stage, .simulation = rival})};
    }

    /// The boss of stage 2, who never answers.
    static GameOptions againstBoss(int goal, BossReward reward = {.gem = 1}) {
        // A copy, so that the changed goal, reward and robot stay out of the campaign's own boss.
        // The simulation has to be set before the return, because rivalAI takes its own copy of
        // boss.ai there.
        Boss boss = *_GM->getBoss(2);
        boss.goal = goal;
        boss.reward = reward;
        boss.ai.simulation = allTimeout;
        return {.stage = _GM->createStage(2), .rivalAI = boss.ai, .boss = boss};
    }

    static void search(GameOptions match) {
        _GM->initGame(std::move(match));
        storyboard->gotoScene("lookup");
    }

    /// Straight to the results, with a robot having played for the player and no fee paid.
    static void skipToResults(GameOptions match, Simulation player = allCorrect) {
        match.userAI = createAI({.simulation = player});
        _GM->initGame(std::move(match));
        storyboard->gotoScene("report", SceneEffect::fadeIn, 500);
    }

    // A key that is absent from the save reads as -1, which no test here expects, so it cannot
    // pass for a real 0. Gold is kept as text on disk and comes out of here as a number.
    double saved(const std::string& key) { return fieldOr(stored("user.es"), key, -1.0); }

    // Counts the requests whose URL contains `path` anywhere, so a piece with its query, such as
    // "varmu.php?user=77&day=7", can be matched too.
    int requestsTo(const std::string& path) {
        return static_cast<int>(std::ranges::count_if(
            handset().network.sent, [&](const auto& request) { return request.url.find(path) != std::string::npos; }));
    }

    /// Plays ordinary matches until the rival of one says this.
    void meetRivalWhoSays(const std::string& line) {
        // Neither side answers, so these matches are draws. When the line is found the report
        // stays open, and the caller can press its buttons; otherwise the loop goes home and tries
        // again, 60 times at the most.
        for (int match = 0; match < 60; ++match) {
            skipToResults(against(allTimeout), allTimeout);
            scene("report");
            wait(5100);
            if (shows(line)) return;
            tap("Home");
            scene("home");
        }
        FAIL() << "no rival said " << line;
    }
};

TEST_F(Results, MatchIsSettledOnScreenAndOnDisk) {
    // Stage 1 costs 25, and four in a row raise that to 25 x 1.75 = 43.75, shown as 44. From 1000
    // gold a win therefore ends at 1044 and a loss at 956, while a draw gives the fee back. Exp
    // starts at 200 and grows in all three cases.
    const struct {
        Answer player;
        Simulation rival;
        std::vector<std::string> lines;
        double gold, exp;
        const char* counter;
    } matches[] = {
        {Answer::right, allTimeout, {"You Win", "4 in a row: coins x 175%", "+44", "+4"}, 1044, 204, "win"},
        {Answer::wrong, allCorrect, {"You Lose", "Rival got 4 in a row: coins x 175%", "-44", "+2"}, 956, 202, "lose"},
        {Answer::wrong, allTimeout, {"Entry fee refunded", "+0", "+3"}, 1000, 203, "draw"},
    };
    for (const auto& match : matches) {
        SCOPED_TRACE(match.counter);
        start();
        search(against(match.rival));
        scene("room");
        // The fee is already on disk when the room opens, before any answer. The settlement has to
        // allow for it: a win adds 69 to these 975, and a loss takes only 19 more.
        EXPECT_EQ(saved("gold"), 975);
        for (int round = 0; round < 4; ++round) answer(match.player);

        scene("report");
        EXPECT_THAT(texts(), IsSupersetOf(match.lines));
        EXPECT_EQ(saved("gold"), match.gold);
        EXPECT_EQ(saved("exp"), match.exp);
        EXPECT_EQ(saved(match.counter), 1);
        back();
        scene("home");
        // Leaving the report also drops the match, so that home starts without one.
        EXPECT_FALSE(_GM->game);
    }
}

TEST_F(Results, SearchWithoutAConnectionTakesNoFee) {
    start();
    offline();
    search(against(allCorrect));
    until("No internet connection");
    tap("OK");
    scene("gameList");
    EXPECT_EQ(_USER->gold, 1000);
    EXPECT_FALSE(_GM->game);
    // The log of a match was never written, so reading it gives null.
    EXPECT_TRUE(stored("game_log.es").is_null());
}

TEST_F(Results, CancelAtTheLastMomentEitherCancelsForFreeOrComesTooLate) {
    bool isTooLate = false;
    // Each pass starts afresh and presses cancel one frame, about 16.7 ms, later than the pass
    // before: at 1870 ms, then 1886.7, then 1903.3, around the end of the 2000 ms lookup. The loop
    // ends with the first press that comes too late, so both sides of the border are covered.
    for (int frames = 0; !isTooLate; ++frames) {
        SCOPED_TRACE(frames);
        start();
        const auto& [boss, stage] = _CAMPAIGN->data[1];
        search({.stage = stage, .rivalAI = boss.ai, .lookup = Lookup{.delay = 2000}, .boss = boss});
        waitFor("the search", [&] { return std::ranges::count(texts(), _("取消 ")) > 0; });
        wait(1870 + frames * 1000.0 / 60);
        // Pressed by position and not by label, as the label may be gone by now.
        tapAt(0, _BOTTOM(30));
        wait(2000);
        isTooLate = _GM->game != nullptr;
        // The first press must still be in time, or the free cancel would never have been tested.
        ASSERT_FALSE(isTooLate && frames == 0);
        // Only two outcomes are allowed: home with all the gold, or the room with the fee of 100
        // taken. A match without a fee, or a fee without a match, fails here or at the next line.
        EXPECT_EQ(_USER->gold, isTooLate ? 900 : 1000);
        scene(isTooLate ? "room" : "home");
    }
}

TEST_F(Results, RematchKeepsTheRivalAndTakesANewFee) {
    start();
    meetRivalWhoSays("One more round!");
    // Copied before the rematch, to be compared with the rival found in the room.
    const std::string rival = _GM->game->rivalName;
    const double gold = _USER->gold;
    tap("Rematch");
    until("Invitation accepted");
    until("Waiting for your rival");
    wait(1000);
    // Back must not call off a rematch that has been accepted: the room opens all the same.
    back();
    scene("room");
    EXPECT_EQ(_GM->game->rivalName, rival);
    EXPECT_EQ(saved("gold"), gold - 25);
    // The rival is known already, so no name is asked of the server.
    EXPECT_EQ(requestsTo("name"), 0);
    wait(20000);
    // The rival of a rematch must still be present well into the match.
    EXPECT_EQ(_GM->game->rivalStatus, Presence::join);
}

TEST_F(Results, RivalWhoLeavesTakesTheRematchAlong) {
    start();
    meetRivalWhoSays("One more round!");
    until("Your rival has left");
    EXPECT_FALSE(shows("Rematch"));

    tap("Home");
    scene("home");
    // A new report after the one whose rival made an offer and left. Shortly after the press the
    // invitation must still be waiting for an answer, not accepted at once.
    skipToResults(againstBoss(5));
    tap("Rematch");
    wait(100);
    EXPECT_TRUE(sees("Invitation sent")) << "the last rival's offer must not carry over";
    scene("room");
}

TEST_F(Results, RematchOffersTheExchangeWhenGoldIsShort) {
    start({{"gold", 0}, {"gem", 1}});
    GameOptions match = againstBoss(5);
    // rivalAI is the robot that plays, so this alone turns the silent boss into one who wins
    // against a player who times out.
    match.rivalAI->simulation = allCorrect;
    skipToResults(match, allTimeout);
    until("BROKE");
    tap("Rematch");
    scene("ui.dialog.exchange");
    // Closing the exchange buys nothing and leaves the Rematch button working, so the second press
    // offers it again.
    back();
    tap("Rematch");
    tap(_("進行"));
    scene("room");
    // The one gem is spent, and what it brought has already paid the new fee.
    EXPECT_EQ(saved("gold"), 900);
    EXPECT_EQ(saved("gem"), 0);
}

TEST_F(Results, PortraitFollowsAnAvatarChosenFromTheStatusBarAndStaysGreyAfterALoss) {
    for (const bool isLoss : {false, true}) {
        SCOPED_TRACE(isLoss ? "lost" : "won");
        start();
        skipToResults(against(isLoss ? allCorrect : allTimeout), isLoss ? allTimeout : allCorrect);
        scene("report");
        tap("LV:4");
        tap("Avatar");
        scene("ui.dialog.avatarList");
        wait(200);
        tapAt(40, -45);
        tap("Close");
        scene("report");

        // The tap above chooses by position. Had it missed, the old picture would satisfy the
        // search below and prove nothing.
        ASSERT_NE(_USER->picPath, "img/avatar/m/1.png");
        const std::string grey = isLoss ? kGrayscaleFilter : "";
        const auto showsAvatar = [&](const Ref<DisplayObject>& part) {
            const auto shape = std::dynamic_pointer_cast<Shape>(part);
            return shape && shape->texture == loadImage(_USER->picPath) && shape->effect.name == grey;
        };
        EXPECT_TRUE(std::ranges::any_of(storyboard->displayScene->children(), [&](const auto& part) {
            const auto portrait = std::dynamic_pointer_cast<Contestant>(part);
            // The player's portrait is the one left of the centre, at negative x. The rival's must
            // not count, so the position is checked along with the picture and its filter.
            return portrait && portrait->x < 0 && std::ranges::any_of(portrait->children(), showsAvatar);
        }));
    }
}

TEST_F(Results, LevelupAndBossPassEachPayOnce) {
    // 327 exp is just short of level 5, so one win brings the level, and with a goal of 1 the same
    // win beats the boss.
    start({{"exp", 327}});
    skipToResults(againstBoss(1));
    until("Level 5");
    // Read once the level is reached and before the boss pays, so that the 900 below is the boss's
    // reward alone.
    const double gold = _USER->gold;
    // The condition acts as well as looks: each time it is tried it presses back and taps, until
    // the level card is gone and the boss's dialog is on top.
    waitFor("the boss to give way", [&] {
        unlockScreen(true);
        back();
        tapAt(0, 100);
        return top() == "ui.dialog.bossPass" && !shows("Level 5");
    });
    tap("Yes");
    until("The boss has given up");
    EXPECT_EQ(saved("gold"), gold + 900);
    EXPECT_EQ(saved("scorePlus"), 0.01);
    EXPECT_EQ(saved("gem"), 2);
    EXPECT_FALSE(shows("Rematch"));

    tap("Home");
    scene("home");
    skipToResults(againstBoss(1));
    scene("report");
    // Beating the same boss again pays no second gem: 1 at the start and 1 from the first victory
    // make 2.
    EXPECT_EQ(saved("gem"), 2);
}

TEST_F(Results, RewardCardPaysOnceEachShowing) {
    start();
    int payments = 0;
    // The second showing proves that the card can pay again after it has been closed, and the
    // repeated taps that it does so only once each time.
    for (int showing = 1; showing <= 2; ++showing) {
        const auto card = storyboard->showOverlay<CollectDialog>(
            {.number = 5, .showLight = true, .onYes = [&payments](Dialog& dialog) {
                 ++payments;
                 dialog.hide();
             }});
        wait(600);
        waitFor("the card to close", [&] {
            unlockScreen(true);
            tapAt(0, 50);
            return !card->isShow;
        });
        // Leaves time for a late second payment to turn up before the count is checked.
        wait(2000);
        EXPECT_EQ(payments, showing);
    }
}

TEST_F(Results, CoffeeBossGivesAGiftCodeInPlaceOfItsGem) {
    start();
    skipToResults(againstBoss(1, {.gem = 1, .varmu = true}));
    tap("Yes");
    scene("ui.dialog.varmu");

    // The code on the card must be the one in the save, so that the player can find it again
    // later.
    const Json gifts = stored("user.es")["gift"];
    ASSERT_EQ(gifts.size(), 1u);
    until(gifts[0]["code"]);
    EXPECT_EQ(requestsTo("varmu.php?user=77&day=7"), 1) << "the test date is a Tuesday";
    EXPECT_EQ(saved("gem"), 1);
}

TEST_F(Results, WithoutAGiftCodeTheConsolationPaysWhatItShows) {
    std::set<std::string> prizes;
    for (std::uint32_t seed = 1; prizes.size() < 3; ++seed) {
        start(Json::object(), {.seed = seed});
        skipToResults(againstBoss(1, {.varmu = true}));
        scene("ui.dialog.bossPass");
        // Cut off only now, when the boss's dialog is open, so that it is the request for the code
        // that fails.
        offline();
        tap("Yes");
        until("獲得");
        // The balance is still the old one here, as nothing is paid before Collect. Adding the
        // amount on the card gives what the save must hold afterwards.
        const double gold = _USER->gold + (shows("金幣:5888") ? 5888 : shows("金幣:888") ? 888 : 0);
        const double gems = _USER->gem + (shows("寶石:1") ? 1 : 0);
        prizes.insert(fmt::format("{} {}", gold - _USER->gold, gems - _USER->gem));
        tap("Collect");
        scene("report");
        ASSERT_EQ(saved("gold"), gold);
        ASSERT_EQ(saved("gem"), gems);
        // Bounds the search through the seeds, which otherwise ends only when three different
        // prizes have come up.
        ASSERT_LT(seed, 40u);
    }
    // The set sorts its entries as text, which puts "5888 0" before "888 0". A card with an amount
    // not looked for above would enter as "0 0" and fail here.
    EXPECT_THAT(prizes, ElementsAre("0 1", "5888 0", "888 0"));
}

TEST_F(Results, FailedQuestionDownloadLeadsHomeAndSettlesNothing) {
    start();
    offline();
    skipToResults(against(allTimeout));
    until("No internet connection");
    tap("OK");
    scene("home");
    // The match is not even counted as played.
    EXPECT_EQ(_USER->play, 0);
}

// Searches depth first for an exact match and returns the first one, or null if there is none.
Ref<Lettering> findLettering(const Group& group, const std::string& text) {
    for (const auto& child : group.children()) {
        if (auto found = std::dynamic_pointer_cast<Lettering>(child); found && found->text() == text) return found;
        if (const auto inner = std::dynamic_pointer_cast<Group>(child))
            if (auto found = findLettering(*inner, text)) return found;
    }
    return nullptr;
}

TEST_F(Results, LastStagesAmountsFitOnTheScreen) {
    const auto expectFits = [&](const std::string& amount) {
        // The amount has to be on the screen first, because the result of findLettering() is used
        // without a check for null.
        until(amount);
        wait(100);
        const Bounds bounds = findLettering(*storyboard->displayScene, amount)->contentBounds();
        EXPECT_GT(bounds.xMin, 5) << amount;
        EXPECT_LT(bounds.xMax, _W - 5) << amount;
    };
    start({{"gold", 5e9}, {"goldPlus", 1}, {"lv", 60}});
    search(against(allTimeout, 18));
    expectFits("8000000000");
    for (int round = 0; round < 16; ++round) answer(Answer::right);
    expectFits("+38000000000");
    // 5000000000 and the 38000000000 won make 43000000000, kept as text with every digit and no
    // exponent.
    EXPECT_EQ(stored("user.es")["gold"], "43000000000");
}

} // namespace
} // namespace vemdrel
