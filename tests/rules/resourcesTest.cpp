/*
 * Checks that the pictures and sounds the game names are there and can be used. Pictures are
 * looked at from two sides: the names in the tables must be found in each language, and each file
 * in the index must decode, be complete and not be blank. Sounds are decoded through SDL_mixer and
 * judged by their loudest sample.
 */
#include "rulesFixture.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <iterator>
#include <span>

namespace vemdrel {
namespace {

using Resources = RulesTest;

std::vector<std::string> picturesOfTheTables() {
    std::vector<std::string> names;
    const auto addStage = [&](const Stage& stage) {
        names.insert(names.end(), {stage.imgBg, stage.imgCover, stage.imgBanner});
    };
    const auto addBoss = [&](const Boss& boss) {
        names.insert(names.end(), {boss.imgBig, boss.ai.picPath, boss.ai.coverPath});
    };
    for (const Stage& stage : _STAGE->data) addStage(stage);
    for (const auto& [id, boss] : _BOSS->data) addBoss(boss);
    for (const auto& [boss, stage] : _CAMPAIGN->data) {
        addBoss(boss);
        addStage(stage);
    }
    for (const Skill& skill : _TRAINING->data) names.push_back(skill.icon);
    for (const Avatar& avatar : _AVATAR->data) names.push_back(avatar.pic);
    // These covers stand in no table, so the bound has to follow when one is added or removed.
    for (int cover = 1; cover <= 19; ++cover) names.push_back(fmt::format("img/cover/{}.jpg", cover));
    return names;
}

// A JPEG cut short still decodes, grey from where it stops, so its end marker is looked for as well.
bool isWhole(const std::string& path) {
    if (!path.ends_with(".jpg")) return true;
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    return bytes.ends_with("\xFF\xD9");
}

TEST_F(Resources, EveryPictureOfTheTablesIsBakedInEachLanguage) {
    for (const char* code : {"en", "th", "zh_tw"}) {
        relaunch(code);
        for (const auto& name : picturesOfTheTables()) EXPECT_TRUE(engine->textures.hasResource(name)) << name;
    }
}

TEST_F(Resources, EveryBakedPictureDecodesAndShowsSomething) {
    const Json index = loadData("pictures.json", {.dir = Dir::res});
    // An empty index would let the loop below pass without testing a single picture.
    ASSERT_TRUE(index.contains("img/launch.jpg"));
    for (const auto& entry : index.items()) {
        const std::string path = engine->resourceDirectory + "/" + entry.key();
        const auto bitmap = Bitmap::load(path);
        ASSERT_TRUE(bitmap) << entry.key();
        EXPECT_TRUE(isWhole(path)) << entry.key();
        // One byte above zero is enough, alpha included, so this finds fully empty pictures and
        // not plain black ones.
        EXPECT_TRUE(std::ranges::any_of(bitmap->rgba, [](int value) { return value > 0; })) << entry.key();
    }
}

TEST_F(Resources, EverySoundDecodesNeitherSilentNorClipped) {
    // The dummy driver needs no sound device, and the override priority wins over an environment
    // variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0);
    for (const auto& [name, path] : _APP->preloadSound) {
        Mix_Chunk* chunk = Mix_LoadWAV((engine->resourceDirectory + "/" + path).c_str());
        ASSERT_TRUE(chunk) << name;
        // Loading converts to the format opened above, so the buffer can be read as 16-bit
        // samples. Its length is in bytes, hence the half. The largest possible sample is 32767,
        // and a peak close to it counts as clipped.
        const int peak =
            std::ranges::max(std::span(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / 2));
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(8000), testing::Lt(32000))) << name;
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace
} // namespace vemdrel
