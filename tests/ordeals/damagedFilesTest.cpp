// Every file of the data directory, damaged under its cipher or on top of it.
#include "ordeal.hpp"

#include "lib/frameworkSettings.hpp"
#include "lib/kelvoEx/storage.hpp"
#include "platform/desktop/diskFiles.hpp"
#include "src/player/_USER.hpp"
#include "src/player/jobs.hpp"

#include <filesystem>

namespace vemdrel {
namespace {

namespace fs = std::filesystem;

// SetUp plays one game and copies its directory to `sound`. A round starts from that copy, damages
// files with a Vandal seeded for the round, launches on the result and checks what the game made
// of it.
class DamagedFiles : public Ordeal {
protected:
    /// Leaves every kind of file behind, a match unfinished and a training running.
    void SetUp() override {
        const Json gift{{"text", "Coffee"}, {"code", "C1"}, {"expire", "2023-12-01"}, {"status", 0}};
        install({.user = guest({{"lv", 7}, {"gold", 5000}, {"gem", 9}, {"gift", Json::array({gift})}})});
        scene("home");
        worker->addJob({.id = kTrainingJob,
                        .limit = 100,
                        .speed = 6,
                        .name = "Investing",
                        .dataid = 2,
                        .icon = "img/icon/training/score.png",
                        .lv = 1});
        tap("Bank");
        openFriends();
        tap(loginCaption());
        until("Mei Lin");
        wait(2000);
        back();
        startFirstStage();
        answer(Answer::right);
        saveUser();
        record = stored("user.es");
        saveData("ads.es", {{"vungle", kTestDate}}, {.form = FileForm::ciphered});
        // worker.es repeats the jobs of the record and _SYSTEM.e the contents of system.es, so a
        // start that falls back on them finds the same game.
        saveData("worker.es", record["jobs"], {.form = FileForm::ciphered});
        saveData("_SYSTEM.e", stored("system.es"), {.form = FileForm::legacy});
        // The game has to be over before the copy is taken, or a save during the copying could
        // leave `sound` with files that do not belong together.
        quit();
        fs::copy(directory.path, sound.path, fs::copy_options::recursive);
    }

    void restoreFiles() {
        // Without an overwrite option, copying onto existing files is an error. Files made in the
        // round before, such as doc/user.es.damaged, would also stay behind.
        fs::remove_all(directory.path);
        fs::copy(sound.path, directory.path, fs::copy_options::recursive);
    }

    /// Half an hour later in every other round, so that the jobs are done and the caches stale.
    void start(std::uint32_t seed, const std::string& user = "") {
        // The training takes 100 * 6 = 600 s. An even seed starts 100 s after the test date, an
        // odd one 1900 s after it, when the training is over.
        launch({.user = user, .seed = seed, .now = kTestDate + 100 + seed % 2 * 1800, .dataDirectory = directory.path});
    }

    void damageBytesOf(const std::string& name, Vandal& vandal) {
        rewrite(name, [&](const std::string& bytes) { return vandal.damageBytes(bytes); });
    }

    void damageContentOf(const std::string& name, Vandal& vandal) {
        // The secret is read from the undamaged copy and provided only until this function
        // returns. The decoding and encoding below depend on it.
        const auto settings = parseJson(readWholeFile(sound.path + "/settings.json").value());
        const Provided<FrameworkSettings> key(frameworkSettings,
                                              FrameworkSettings{.syncSecret = settings.value()["syncSecret"]});
        rewrite(name, [&](const std::string& bytes) {
            // A name ending in .e holds Ascii85 text. The others are tried as ciphered files, and
            // one that does not decode is damaged as it stands. Encoding again afterwards lets the
            // damage reach the parser instead of stopping at the cipher.
            if (name.ends_with(".e")) return ascii85Encode(vandal.damage(ascii85Decode(bytes).value()));
            const auto text = openssl_decode(bytes);
            return text ? openssl_encode(vandal.damage(*text)) : vandal.damage(bytes);
        });
    }

    /// Through every screen that shows something stored.
    void lookAround(std::uint32_t seed) {
        findWayToHub();
        for (const char* tile : {"Bank", "Skills", "Friends", "Play"}) {
            if (shows(tile)) tap(tile);
            wait(2000);
            draw(seed);
            // The tile is a plain char pointer, so one side has to be a std::string for the text
            // to be compared and not the address.
            tapAt(0, tile == std::string("Play") ? -190 : 100);
            wait(3000);
            if (top() == "lookup") monkey(50);
            findWayToHub();
        }
    }

    /// The unfinished match costs some of the gold, or gives the fee back.
    static void expectTheRecord() {
        EXPECT_EQ(_USER->name, "Alex Morgan");
        EXPECT_EQ(_USER->lv, 7);
        EXPECT_EQ(_USER->gem, 9);
        EXPECT_THAT(_USER->gold, testing::DoubleNear(5000, 100));
        EXPECT_EQ(_USER->gift.size(), 1);
    }

    std::vector<std::string> everyFile() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(sound.path))
            if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(sound.path));
        // Directory order is unspecified, while the vandal's rolls fall on the files one after
        // another. Sorting keeps the damage of a seed on the same files.
        std::ranges::sort(names);
        return names;
    }

    // Works on the file as it now lies in the game's directory, which must exist: value() throws
    // when it cannot be read.
    void rewrite(const std::string& name, const std::function<std::string(const std::string&)>& change) {
        const std::string path = directory.path + "/" + name;
        ASSERT_TRUE(writeWholeFile(path, change(readWholeFile(path).value())));
    }

    TemporaryDirectory sound;
    Json record;
};

TEST_F(DamagedFiles, AnyValuesInTheRecordLeaveAPlayableGame) {
    playRounds(4, [this](std::uint32_t seed) {
        Vandal vandal(seed);
        restoreFiles();
        damageContentOf("doc/user.es", vandal);
        start(seed);
        lookAround(seed);

        // Whatever was made of it is saved, and read back the same.
        saveUser();
        const Json before = stored("user.es");
        restart();
        waitFor("the first scene", [] { return top() == "home"; });
        for (const char* key : {"lv", "exp", "gold", "gem", "play", "name", "game", "training"})
            EXPECT_EQ(stored("user.es")[key], before[key]) << key;
    });
}

TEST_F(DamagedFiles, RecordThatCannotBeReadComesBackFromItsCopy) {
    playRounds(4, [this](std::uint32_t seed) {
        Vandal vandal(seed);
        restoreFiles();
        damageBytesOf("doc/user.es", vandal);
        start(seed);
        // Damaged bytes may still decode, and then the values can be anything, so the old ones are
        // expected only where nothing could be read. This is asked before play goes on, as a later
        // save would put a readable file in place.
        const bool isReadable = !stored("user.es").is_null();
        waitFor("the first scene", [] { return top() == "home" || top() == "intro"; });
        if (!isReadable) expectTheRecord();
        findWayToHub();
    });
}

TEST_F(DamagedFiles, MatchLogIsSettledOnceOrNotAtAll) {
    playRounds(6, [this](std::uint32_t seed) {
        Vandal vandal(seed);
        restoreFiles();
        seed % 6 == 0 ? damageBytesOf("doc/game_log.es", vandal) : damageContentOf("doc/game_log.es", vandal);
        start(seed);
        findWayToHub();
        // The second start finds whatever the first left of the log. Were the match settled again,
        // `play` would go past 1 or the gold could drift out of its range.
        restart();
        findWayToHub();
        EXPECT_LE(_USER->play, 1);
        expectTheRecord();
    });
}

TEST_F(DamagedFiles, NoOtherFileCostsTheRecordOrTheGame) {
    playRounds(3, [this](std::uint32_t seed) {
        Vandal vandal(seed);
        restoreFiles();
        for (const std::string& name : everyFile()) {
            if (name == "settings.json" || name == "doc/user.es" || name == "doc/game_log.es") continue;
            // A third of the files are damaged as bytes. Of the rest two in three, 4/9 of all, are
            // damaged in their content, and 2/9 stay whole.
            if (vandal.roll(3) == 0)
                damageBytesOf(name, vandal);
            else if (vandal.roll(3) > 0)
                damageContentOf(name, vandal);
        }
        // The files of older versions are read only in the absence of what took their place.
        Json user = record;
        if (vandal.roll(2) == 0) {
            // The .bk copy has to go as well, or it could serve in place of system.es. Taking
            // "jobs" out of the record does the same for worker.es, which is read only for a
            // record that never had jobs.
            for (const char* name : {"/doc/system.es", "/doc/system.es.bk"}) fs::remove(directory.path + name);
            user.erase("jobs");
        }
        start(seed, dumpJson(user));
        waitFor("the hub", [] { return top() == "home"; });
        expectTheRecord();
        lookAround(seed);
    });
}

TEST_F(DamagedFiles, SettingsAreTakenOrRefusedAndNeverCostTheRecord) {
    const std::string bytes = readWholeFile(sound.path + "/doc/user.es").value();
    playRounds(6, [&](std::uint32_t seed) {
        Vandal vandal(seed);
        restoreFiles();
        rewrite("settings.json", [&](const std::string& text) {
            Json settings = parseJson(text).value();
            // Adds optional settings first, so that the damage can fall on them too.
            extend(settings, {{"language", "en"},
                              {"debug", false},
                              {"international", true},
                              {"lv", {{"training", 2}, {"vungle", 4}}},
                              {"expire", {{"realtimeQuiz", 600}}}});
            return vandal.damage(dumpJson(settings));
        });
        try {
            start(seed);
        } catch (const std::runtime_error& refusal) {
            // A refusal must name the file at fault and come before the record is touched. The
            // return ends only this round.
            EXPECT_THAT(refusal.what(), testing::HasSubstr("settings.json"));
            EXPECT_EQ(readWholeFile(directory.path + "/doc/user.es"), bytes);
            return;
        }
        waitFor("the first scene", [] { return top() == "home" || top() == "intro"; });
        // Under another secret the record cannot be read, and is set aside for the day that the right one is back.
        if (top() == "intro")
            EXPECT_EQ(readWholeFile(directory.path + "/doc/user.es.damaged"), bytes);
        else
            expectTheRecord();
    });
}

} // namespace
} // namespace vemdrel
