/*
 * Plays pieces and effects by name through the fixture's framework and reads channel contents and
 * volumes back from its audio, with time advanced by run. The last test instead builds an Audio
 * device of its own and waits for decoding in the background. Settings in _SYSTEM decide what is
 * heard.
 */
#include "engine/mixer.hpp"
#include "frameworkFixture.hpp"

#include <cstdlib>

namespace vemdrel {
namespace {

struct Playing : FrameworkFixture {
    Playing() {
        for (const std::string name : {"main", "play", "play_boss", "report_win", "click"})
            loadMusic(name, "sound/" + name + ".mp3");
    }
};

TEST_F(Playing, PiecesTakeTheThreeChannelsInTurnAndFadeAcross) {
    playMusic("main");
    // Asking for the piece already playing takes no further channel, so the next one lands on 2.
    playMusic("main");
    playMusic("play", {.volume = 0.5, .fadein = 1000});
    run(500);
    // Halfway through the fade of 1000 the old piece has dropped from 1 to 0.5, and the new one
    // has reached 0.25, half of its 0.5.
    EXPECT_NEAR(audio->volume(1), 0.5, 0.02);
    EXPECT_NEAR(audio->volume(2), 0.25, 0.02);
    run(5000);
    EXPECT_EQ(audio->playing(1), "");
    EXPECT_EQ(audio->playing(2), "sound/play.mp3");

    // The first takes channel 3 and the second comes round to 1, at full volume despite the
    // earlier fade there.
    for (const char* name : {"play_boss", "report_win"}) playMusic(name);
    EXPECT_EQ(audio->playing(1), "sound/report_win.mp3");
    EXPECT_EQ(audio->volume(1), 1);
}

TEST_F(Playing, SwitchedOffMusicRunsUnheardAndEffectsNotAtAll) {
    *_SYSTEM = {.sound = false, .music = false, .vibrate = false};
    playMusic("main", {.volume = 0.3});
    startAllMusic();
    vibrate();
    EXPECT_FALSE(playSound("click"));
    EXPECT_EQ(audio->volume(1), 0);
    EXPECT_EQ(device.vibrations, 0);

    _SYSTEM->music = true;
    startAllMusic();
    EXPECT_EQ(audio->playing(1), "sound/main.mp3");
    EXPECT_EQ(audio->volume(1), 1);
}

TEST_F(Playing, EffectsTakeTheFirstFreeChannelAfterTheMusic) {
    EXPECT_EQ(playSound("click"), 4);
    EXPECT_EQ(playSound("click"), 5);
    run(2000);
    EXPECT_EQ(playSound("click"), 4);
    EXPECT_FALSE(playSound("sound/none.mp3"));
    EXPECT_THAT(missingResources, testing::ElementsAre("sound/none.mp3"));
}

TEST(Decoding, HappensInTheBackgroundAndReportsWhatIsNoSound) {
    // SDL reads this when it opens its audio, so it is set before the device is built.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestPhone rig;
    Audio device(false);
    const auto music = device.load("sound/main.mp3");
    device.play(1, music, {.loops = kForever});
    device.play(2, device.load("pictures.json"), {});
    // Real time has to pass here, so the frames are not counted.
    while (rig.missingResources.empty()) rig.step();
    EXPECT_THAT(rig.missingResources, testing::ElementsAre("pictures.json"));
    EXPECT_GT(music->length, 10'000);

    rig.run(3000);
    EXPECT_EQ(device.playing(2), "");
    device.play(1, music, {.loops = kForever});
    EXPECT_GT(music->position, 0);
}

} // namespace
} // namespace vemdrel
