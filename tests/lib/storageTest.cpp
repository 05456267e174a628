/*
 * Checks that saved records survive damage, a changed secret, an older format and failing disk
 * operations, and that file names leading out of their directory are refused. saveData keeps the
 * previous version in a .bk file, and loadData turns to it when the main file cannot be read.
 * Several tests write raw content underneath with put to stand in for damage or old data. The last
 * one builds its own phone on failing files and repeats one save for each point of failure.
 */
#include "frameworkFixture.hpp"
#include "lib/json.hpp"

#include <cstdlib>

namespace vemdrel {
namespace {

constexpr StoreOptions kRecord{.form = FileForm::ciphered, .useBackup = true};

Json version(int number) { return {{"version", number}}; }

struct Storage : FrameworkFixture {
    static void put(const std::string& name, const std::string& content) { fileSystem->save(content, name, Dir::doc); }
    static std::optional<std::string> get(const std::string& name) { return fileSystem->load(name, Dir::doc); }
};

TEST_F(Storage, TheOpensslCommandReadsACipheredFile) {
    const Json record{{"name", "參賽者"}, {"gold", "12000000000"}, {"notes", std::string(200, 'x')}};
    ASSERT_TRUE(saveData("user.es", record, kRecord));
    // The key is the secret's MD5 as 32 hex characters, whose bytes are written as hex once more
    // to give the 64 digits of an AES-256 key. The base64 is one long line, hence -A.
    const std::string command = "cd '" + dataDirectory + R"sh(' && SECRET=135790 &&
        openssl enc -d -aes-256-cbc -a -A -iv 0 -in doc/user.es \
          -K "$(printf %s "$SECRET" | md5sum | head -c32 | xxd -p -c64)" > doc/plain 2> /dev/null)sh";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(loadData("plain"), record);
}

TEST_F(Storage, BothEncodingsGiveBackAnyBytesAndRefuseRubbish) {
    // Lengths 0 to 49 pass through every remainder of a 16-byte block and a 4-byte group. The
    // first nine bytes are zero, later ones are size * 37 cut to a byte: at size 9, 333 becomes
    // 77.
    for (std::string text; text.size() < 50; text += static_cast<char>(text.size() < 9 ? 0 : text.size() * 37)) {
        EXPECT_EQ(openssl_decode(openssl_encode(text)), text);
        EXPECT_EQ(ascii85Decode(ascii85Encode(text)), text);
    }
    // Without the length the literal would end at its first zero. "Man " gives five characters,
    // four zero bytes shrink to z, and the last two bytes give three.
    EXPECT_EQ(ascii85Encode(std::string("Man \0\0\0\0su", 10)), "9jqo^zF*.");
    for (const char* rubbish : {"", "=", "====", "AAAA", "<html>"}) EXPECT_FALSE(openssl_decode(rubbish)) << rubbish;
    // One character holds no full byte, uuuuu stands for 85^5 - 1 and exceeds 32 bits, and braces
    // lie outside the alphabet.
    for (const char* rubbish : {"9", "uuuuu", "{}"}) EXPECT_FALSE(ascii85Decode(rubbish)) << rubbish;
}

TEST_F(Storage, ADamagedFileFallsBackToItsCopyAndNeverReplacesIt) {
    saveData("user.es", version(1), kRecord);
    EXPECT_FALSE(get("user.es.bk"));
    saveData("user.es", version(2), kRecord);
    for (const std::string& damage : {std::string(), std::string("noise"), openssl_encode("{\"version\":")}) {
        put("user.es", damage);
        EXPECT_EQ(loadData("user.es", kRecord), version(1));
        EXPECT_TRUE(loadData("user.es", {.form = FileForm::ciphered}).is_null());
        // Saving over a damaged file must not copy it to .bk, which would overwrite version 1
        // there.
        saveData("user.es", version(3), kRecord);
        EXPECT_EQ(loadData("user.es.bk", {.form = FileForm::ciphered}), version(1));
    }
}

TEST_F(Storage, AWrongSecretDestroysNothing) {
    for (int number : {1, 2}) saveData("user.es", version(number), kRecord);
    const auto file = get("user.es");
    const auto copy = get("user.es.bk");

    frameworkSettings->syncSecret = "000000";
    EXPECT_TRUE(loadData("user.es", kRecord).is_null());
    // Version 3 finds two files that the new secret cannot open and moves them aside; version 4
    // then finds version 3 readable. At the next change of secret the name .damaged is taken, so
    // version 4's file becomes .damaged2.
    for (int number : {3, 4}) saveData("user.es", version(number), kRecord);
    const auto secondFile = get("user.es");

    frameworkSettings->syncSecret = "111111";
    saveData("user.es", version(5), kRecord);
    EXPECT_EQ(get("user.es.damaged"), file);
    EXPECT_EQ(get("user.es.bk.damaged"), copy);
    EXPECT_EQ(get("user.es.damaged2"), secondFile);
}

TEST_F(Storage, OldSettingsMoveToTheNewFile) {
    put("_SYSTEM.e", ascii85Encode(R"({"music": false, "sound": "loud", "theme": 3})"));
    // A sound that is no boolean and a missing vibrate both become true, while the unknown theme
    // is carried over.
    loadSystem();
    EXPECT_FALSE(_SYSTEM->music);
    EXPECT_EQ(loadData("system.es", kRecord),
              (Json{{"sound", true}, {"music", false}, {"vibrate", true}, {"theme", 3}}));
}

TEST_F(Storage, NoNameLeadsOutOfItsDirectory) {
    ASSERT_TRUE(files.write(dataDirectory + "/settings.json", "secret"));
    for (const std::string& name : {std::string("../settings.json"), std::string("a/../../settings.json"),
                                    dataDirectory + "/settings.json", std::string("a\0b", 3), std::string()}) {
        // With this directory there, a/../../settings.json would resolve on disk, so the refusal
        // has to come from the name itself.
        fileSystem->mkdir("a", Dir::tmp);
        EXPECT_FALSE(fileSystem->exists(name, Dir::tmp)) << name;
        EXPECT_FALSE(fileSystem->load(name, Dir::tmp)) << name;
        EXPECT_FALSE(fileSystem->save("x", name, Dir::tmp)) << name;
        EXPECT_FALSE(fileSystem->remove(name, Dir::tmp)) << name;
    }
    EXPECT_EQ(files.read(dataDirectory + "/settings.json"), "secret");
    EXPECT_TRUE(fileSystem->save("x", "a/b..c", Dir::tmp));
    EXPECT_FALSE(isPlainFileName("a/b..c"));
}

TEST_F(Storage, ACopyThatCannotReadItsSourceSaysWhyAndLeavesTheTarget) {
    frameworkSettings->debug = true;
    put("old", "kept");
    // The explicit length keeps the zero byte, so the final comparison also shows that copying is
    // not cut short by it.
    put("photo", std::string("\x89PNG\0\r\n", 7));
    fileSystem->mkdir("folder", Dir::doc);
    const std::tuple<const char*, Dir, std::vector<std::string>> cases[] = {
        {"missing", Dir::doc, {}},
        {"folder", Dir::doc, {"read error!"}},
        {"photo", Dir::res, {"writeFileName open error!"}},
    };
    for (const auto& [source, targetDir, message] : cases) {
        SCOPED_TRACE(source);
        log.lines.clear();
        EXPECT_FALSE(fileSystem->copy(source, Dir::doc, "old", targetDir));
        EXPECT_EQ(log.lines, message);
        EXPECT_EQ(get("old"), "kept");
    }
    EXPECT_TRUE(fileSystem->copy("photo", Dir::doc, "old", Dir::doc));
    EXPECT_EQ(get("old"), get("photo"));
}

/// Fails one operation, or that one and all after it as a power cut does. A failed write leaves half of its data.
struct FailingFiles : DiskFiles {
    using DiskFiles::DiskFiles;
    int failAt = -1;
    bool staysDown = false;
    mutable int operations = 0;

    // Counts the call before judging it. With failAt 2 the second call fails and the third works
    // again, unless staysDown is set.
    bool fails() const { return ++operations, failAt > 0 && (staysDown ? operations >= failAt : operations == failAt); }

    std::optional<std::string> read(const std::string& path) const override {
        return fails() ? std::nullopt : DiskFiles::read(path);
    }
    bool write(const std::string& path, std::string_view data) override {
        if (!fails()) return DiskFiles::write(path, data);
        std::ignore = DiskFiles::write(path, data.substr(0, data.size() / 2));
        return false;
    }
    bool rename(const std::string& from, const std::string& to) override {
        return !fails() && DiskFiles::rename(from, to);
    }
    bool remove(const std::string& path) override { return !fails() && DiskFiles::remove(path); }
};

TEST(FailingSave, LeavesTheOldRecordOrTheNew) {
    const LogCapture log;
    Engine ownEngine(Engine::findResources(), {320, 480});
    VirtualClock clock(kTestDate);
    TestNetwork network;
    RecordingDevice device({});
    DesktopControls controls;

    for (const int earlierSaves : {1, 2}) {
        for (const bool staysDown : {false, true}) {
            for (int failAt = 1; failAt <= 6; ++failAt) {
                SCOPED_TRACE(fmt::format("{} saves, step {}, stays down: {}", earlierSaves, failAt, staysDown));
                const TemporaryDirectory directory;
                FailingFiles files(engine->resourceDirectory, directory.path);
                Provided<Phone> parts{phone, Phone{clock, files, network, device, controls}};
                const Framework framework({.syncSecret = "135790", .isSilent = true});
                for (int number = 1; number <= earlierSaves; ++number) saveData("user.es", version(number), kRecord);

                // Reset after the earlier saves, so step 1 is the first operation of the save
                // under test.
                files.operations = 0, files.failAt = failAt, files.staysDown = staysDown;
                const bool isSaved = saveData("user.es", version(9), kRecord);
                // The disk works again before loading, so the check sees what the interrupted save
                // left behind and not a failing read.
                files.failAt = -1;
                EXPECT_EQ(loadData("user.es", kRecord), version(isSaved ? 9 : earlierSaves));
                // A single failed operation is overcome, whichever it is. With the disk down for
                // good the save fails up to step 5, and by step 6 the new record is in place.
                EXPECT_EQ(isSaved, !staysDown || failAt == 6);
            }
        }
    }
}

} // namespace
} // namespace vemdrel
