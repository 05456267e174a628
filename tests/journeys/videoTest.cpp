// Gold for a video clip, in the simulator and on both kinds of phone.
#include "journey.hpp"

#include "engine/audio.hpp"
#include "lib/kelvoEx.hpp"
#include "src/_APP/_APP.hpp"
#include "src/player/_USER.hpp"
#include "src/services/_VUNGLE.hpp"

namespace vemdrel {
namespace {

using Outcome = StandInAds::Outcome;

// In seconds, the unit that restart() and clock() take here.
constexpr double kCooldown = 1800;

class Video : public Journey {
protected:
    /// Each start is a day after the last, so that the bank has a gift again.
    void start(DeviceKind device) {
        // The bank limit is what the clip pays, so 100 gold becomes 160 once the reward is
        // collected. The day is added before it is used, which keeps each launch later than the
        // one before.
        launch({.user = R"({"lv": 4, "gold": 100, "bankLimit": 60, "tutor": [1, 1, 1, 1, 1, 1]})",
                .startup = "home",
                .device = device,
                .now = today += 86'400});
        scene("home");
        wait(2000);
    }

    void acceptOffer(Outcome outcome = Outcome::watched) {
        // Has to be set before "Yes" is tapped, because that tap starts the clip.
        ads().outcome = outcome;
        tap("Bank");
        until("watch a video for 60 coins?");
        tap("Yes");
    }

    void collect(const std::string& button = "Collect") {
        tap(button);
        scene("home");
    }

    StandInAds& ads() { return handset().standIns.ads; }
    // Reads the saved file and not the player in memory, so a payment counts once it has been
    // written.
    double storedGold() { return fieldOr(stored("user.es"), "gold", 0.0); }
    static double musicVolume() { return audio->volume(getLastStreamChannel()); }

private:
    double today = kTestDate;
};

TEST_F(Video, SimulatedClipPaysOnlyWhenWatchedToTheEnd) {
    start(DeviceKind::simulator);
    acceptOffer();
    scene("ui.dialog.fakeAds");
    // The back key must not close the clip, or there would be no "Skip" left to tap.
    back();
    tap("Skip");
    until("Finish the video");
    collect("Got it");
    EXPECT_EQ(storedGold(), 100);

    start(DeviceKind::simulator);
    acceptOffer();
    tap("全部看完");
    until("Collect Coin Reward: 60");
    // The end of the clip alone pays nothing. The gold arrives when the reward is collected.
    EXPECT_EQ(storedGold(), 100);
    collect();
    EXPECT_EQ(storedGold(), 160);
}

TEST_F(Video, PhonePaysForEveryClipThatEndsAndSilencesTheMusicMeanwhile) {
    // On a phone a clip closed early pays as well, unlike one skipped in the simulator.
    for (const auto& [device, outcome] :
         {std::pair{DeviceKind::android, Outcome::watched}, {DeviceKind::ios, Outcome::closedEarly}}) {
        start(device);
        EXPECT_EQ(ads().appId, forThisOs(_APP->ads.vungle));
        acceptOffer(outcome);
        // By now the clip is running: the music is silent and exactly one lock holds back the
        // input.
        wait(2500);
        EXPECT_EQ(musicVolume(), 0);
        EXPECT_EQ(locks(), 1);

        scene("ui.dialog.collect");
        // The time of the clip is saved when the reward is offered, before it is collected.
        EXPECT_NEAR(fieldOr(stored("ads.es"), "vungle", 0.0), handset().clock.now(), 1);
        collect();
        EXPECT_EQ(storedGold(), 160);
        EXPECT_EQ(musicVolume(), 1);
    }
}

TEST_F(Video, DeclinedOfferStartsACooldownThatOutlastsARestart) {
    for (const DeviceKind device : {DeviceKind::simulator, DeviceKind::android, DeviceKind::ios}) {
        start(device);
        tap("Bank");
        scene("ui.dialog.watchMovie");
        // A tap outside must leave the offer open. The back key is what declines it.
        tapAt(0, 200);
        wait(1000);
        EXPECT_EQ(top(), "ui.dialog.watchMovie");
        back();
        scene("home");
        EXPECT_EQ(storedGold(), 100);

        // Ten seconds short of the cooldown the offer is still closed, and ten more open it. The
        // time of the refusal must therefore have been saved.
        restart(kCooldown - 10);
        scene("home");
        EXPECT_FALSE(_VUNGLE->isAdAvailable());
        clock(10);
        EXPECT_TRUE(_VUNGLE->isAdAvailable());
        ads().hasClip = false;
        // The simulator plays a clip of its own and does not depend on the ad network having one.
        EXPECT_EQ(_VUNGLE->isAdAvailable(), device == DeviceKind::simulator);
        ads().hasClip = true;
        // The clock now stands before the refusal. Turning it back must not open the offer.
        clock(-100 * kCooldown);
        EXPECT_FALSE(_VUNGLE->isAdAvailable());
    }
}

TEST_F(Video, ClipThatGoesWrongGivesInputAndMusicBackAndPaysNothing) {
    // The input is still locked after the given milliseconds and free two seconds later. A clip
    // that fails to start lets go quickly, while one that hangs is given up after about a minute.
    for (const auto& [outcome, lockedFor] :
         {std::pair{Outcome::failsToStart, 500}, {Outcome::neverStarts, 59'500}, {Outcome::neverEnds, 60'000}}) {
        start(DeviceKind::android);
        acceptOffer(outcome);
        wait(lockedFor);
        EXPECT_GT(locks(), 0);
        wait(2000);
        EXPECT_EQ(locks(), 0);
        EXPECT_EQ(top(), "home");
        EXPECT_GT(musicVolume(), 0);
        EXPECT_EQ(_USER->gold, 100);
        // A clip that went wrong starts the cooldown too.
        EXPECT_FALSE(_VUNGLE->isAdAvailable());
    }
}

TEST_F(Video, ClipThatEndsAfterTheWaitWasGivenUpPaysButLeavesOtherLocksAlone) {
    start(DeviceKind::ios);
    acceptOffer(Outcome::neverEnds);
    scene("home");
    // This lock belongs to someone else. The late end of the clip must not release it, since the
    // clip's own lock went when the wait was given up.
    lockScreen();
    ads().events.emit({.type = AdNetwork::Event::Type::adEnd});
    wait(1000);
    EXPECT_EQ(locks(), 1);
    // The reward can be tapped only after the other lock is gone.
    unlockScreen();
    collect();
    EXPECT_EQ(storedGold(), 160);
}

} // namespace
} // namespace vemdrel
