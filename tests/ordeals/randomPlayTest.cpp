// The monkey, as several kinds of player, in every language and on every device.
#include "ordeal.hpp"

#include "src/data/_TRAINING.hpp"
#include "src/player/_USER.hpp"
#include "src/player/jobs.hpp"

#include <fmt/ranges.h>

#include <filesystem>

namespace vemdrel {
namespace {

// A player is a saved record, empty for a new one, that playAs launches, hands to the monkey under
// upset services and then sends to look for the hub. The last two tests use the fixture for single
// gestures instead.
class RandomPlay : public Ordeal {
protected:
    /// Nine rounds in a row meet every pair of language and device; the first three, each language and each device.
    void playAs(const std::string& user) {
        constexpr std::array kLanguages{"en", "zh_tw", "th"};
        constexpr std::array kDevices{DeviceKind::simulator, DeviceKind::android, DeviceKind::ios};
        playRounds(3, [&](std::uint32_t seed) {
            // Seeds 0, 1 and 2 give en on the simulator, zh_tw on android and th on ios. From seed
            // 3 the division shifts the device by one, so en meets android, and from seed 6 by
            // two, so en meets ios.
            const LaunchOptions options{.user = user,
                                        .language = kLanguages[seed % 3],
                                        .device = kDevices[(seed + seed / 3) % 3],
                                        .seed = seed,
                                        .now = kCampaignDay,
                                        .dataDirectory = directory.path};
            install(options);
            playAWhile(seed);
            // By the remainder of four, a round is restarted halfway (1), moved to a phone without
            // the doc folder (2), or simply played on (0 and 3).
            if (seed % 4 == 1) restart();
            if (seed % 4 == 2) changePhones(options);
            playAWhile(seed);
            findWayToHub();
        });
        fmt::print("came by: {}\n", fmt::join(visited, " "));
    }

private:
    /// 200 inputs. The pauses find a lock that is never given back before a forced unlock can hide it.
    void playAWhile(std::uint32_t seed) {
        upsetServices(seed);
        for (int spell = 0; spell < 4; ++spell) {
            visited.merge(monkey(50));
            awaitInput();
        }
    }

    /// Only the cloud remembers what has been played so far.
    void changePhones(LaunchOptions options) {
        quit();
        std::filesystem::remove_all(directory.path + "/doc");
        launch(std::move(options));
    }

    void upsetServices(std::uint32_t seed) {
        Vandal vandal(seed);
        StandIns& services = handset().standIns;
        // The second roll is drawn only when the first gives 0; otherwise the outcome is left as
        // it was. The casts check nothing, so the ranges must stay within the enumerations.
        if (vandal.roll(3) == 0) services.ads.outcome = static_cast<StandInAds::Outcome>(vandal.roll(5));
        if (vandal.roll(3) == 0) services.social.outcome = static_cast<StandInSocialSdk::Outcome>(vandal.roll(3));
        services.games.refusesSignIn = vandal.roll(4) == 0;
    }

    std::set<std::string> visited;
};

TEST_F(RandomPlay, NewPlayer) { playAs(""); }

TEST_F(RandomPlay, LevelTwoPlayerInTheTutorial) {
    playAs(guest({{"lv", 2}, {"exp", 50}, {"tutor", {1, 0, 0, 0, 0, 1}}}));
}

TEST_F(RandomPlay, RichPlayerAboutToBeatABoss) {
    // Plays, wins, losses and beaten bosses, in this order.
    const Json oneWin{1, 1, 0, 0};
    playAs(guest({{"lv", 30},
                  {"gold", 4e9},
                  {"gem", 5000},
                  {"game", std::vector(18, oneWin)},
                  {"kavo1", oneWin},
                  {"showAd", true},
                  {"rating", Rating::asked}}));
}

TEST_F(RandomPlay, BrokePlayer) { playAs(guest({{"lv", 5}, {"gold", 0}, {"gem", 1}, {"showAd", true}})); }

TEST_F(RandomPlay, PlayerInTraining) {
    const Job job{.id = kTrainingJob,
                  .limit = 100,
                  .speed = 6,
                  .name = "Practice",
                  .dataid = 1,
                  .lv = 1,
                  .timeStart = kCampaignDay,
                  .timeTotal = 600};
    playAs(guest({{"lv", 8}, {"gold", 3000}, {"gem", 4}, {"jobs", {{kTrainingJob, job}}}}));
}

TEST_F(RandomPlay, FingerHeldOnATileOpensNothingBehindADialog) {
    install({.user = guest()});
    scene("home");
    wait(1000);
    // The finger goes down before back opens the dialog and comes up after it, so the release must
    // start nothing on the hub below.
    handset().touch(TouchEvent::Phase::began, {0, 0});
    back();
    scene("ui.dialog.confirm");
    handset().touch(TouchEvent::Phase::ended, {0, 0});
    wait(1000);
    EXPECT_EQ(state()["scene"], "home");
    EXPECT_EQ(top(), "ui.dialog.confirm");
}

TEST_F(RandomPlay, BackKeyCannotSlipInBetweenASkillsOfferAndItsExchange) {
    // Without gold the skill leads to an exchange offer. Back is pressed until that dialog is on
    // top or the patience runs out, so that presses fall into the gap before it; one that left the
    // list would show as another scene.
    install({.user = guest({{"lv", 2}, {"gold", 0}})});
    scene("home");
    tap("Skills");
    scene("trainingList");
    tap(_TRAINING->data[1].title(1));
    tap(_("學習"));
    while (top() != "ui.dialog.exchange" && engine->now() < TestPhone::kPatience) back();
    wait(1000);
    EXPECT_EQ(state()["scene"], "trainingList");
    EXPECT_EQ(top(), "ui.dialog.exchange");
}

} // namespace
} // namespace vemdrel
