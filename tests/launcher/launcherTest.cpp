/*
 * Checks how the launcher reads its flags and what an Installation makes of a data directory.
 * Flags are parsed first and handed to an Installation, which combines them with settings.json and
 * offers the result as its config. The directory tests share a temporary path that does not exist
 * at first, and they look at the settings file directly to see what was kept. An Installation
 * holds its directory for as long as it lives, so a test has to end one before it opens the next.
 */
#include "launcher/installation.hpp"
#include "lib/json.hpp"
#include "platform/desktop/diskFiles.hpp"
#include "platform/desktop/settingsFile.hpp"
#include "tests/support/temporaryDirectory.hpp"

#include <gmock/gmock.h>

#include <filesystem>

namespace vemdrel {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Puts a program name in front, because the first argument is not read as a flag. value() throws
// if the parser returns no flags.
Flags parse(std::vector<const char*> words) {
    words.insert(words.begin(), "vemdrel");
    return parseFlags("", static_cast<int>(words.size()), words.data()).value();
}

// The message has to contain the word and stay on one line.
auto refusesInOneLine(const std::string& word) {
    return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(word), Not(HasSubstr("\n"))));
}

TEST(Flags, BadOnesAreRefusedByName) {
    const std::vector<const char*> rows[] = {
        {"--size", "640"},  {"--size", "0x0"},   {"--size", "640x960x2"}, {"--device", "watch"}, {"--speed", "0"},
        {"--speed", "nan"}, {"--speed", "fast"}, {"--language"},          {"--colour"},
    };
    // The first word of a row is the flag, so the message must name it even when its value is what
    // is wrong.
    for (const auto& words : rows) EXPECT_THAT([&] { parse(words); }, refusesInOneLine(words[0]));

    const Flags flags = parse({"--size", "768x1024", "--device", "ios"});
    EXPECT_EQ(flags.size, (Vec2{768, 1024}));
    EXPECT_EQ(flags.device, DeviceKind::ios);
}

class DataDirectory : public Test {
protected:
    // Declared first because the paths below are built from it.
    TemporaryDirectory parent;
    const std::string path = parent.path + "/new/game";
    const std::string settingsPath = path + "/settings.json";
    const Flags flags{.dataDirectory = path};
};

TEST_F(DataDirectory, SecretsAreDrawnOnceAndKeptPrivateWhileFlagsAndTheStandInLastOneRun) {
    std::string secret;
    {
        const Installation first(parse({"--data-dir", path.c_str(), "--language", "th", "--speed", "2", "--debug"}));
        secret = first.config().syncSecret;
        EXPECT_EQ(first.config().language, "th");
        EXPECT_EQ(first.config().speed, 2);
        EXPECT_THAT(first.config().url.quiz, StartsWith("http://127.0.0.1:"));
    }
    // The file holds the secret, so its owner alone may read and write it.
    EXPECT_EQ(fs::status(settingsPath).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Values given by flag and the address of the local server apply to one run and must not be
    // written down.
    for (const char* key : {"language", "speed", "debug", "hosts"}) EXPECT_FALSE(readSettings(path).contains(key));
    EXPECT_THAT(secret, MatchesRegex("[0-9]{6}"));
    EXPECT_EQ(Installation(flags).config().syncSecret, secret);
}

TEST_F(DataDirectory, HostsOfItsOwnTakeThePlaceOfTheStandIn) {
    const std::string host = "https://quiz.test/";
    writeSettings(path, {{"hosts", {{"api", host}, {"static", host}, {"graph", host}}}, {"note", "mine"}});
    EXPECT_EQ(Installation(flags).config().url.quiz, host + "quiz/");
    // A key that the launcher does not know survives its rewriting of the file.
    EXPECT_EQ(readSettings(path)["note"], "mine");
}

TEST_F(DataDirectory, DamagedSettingsAreRefusedAndLeftAsTheyAre) {
    fs::create_directories(path);
    // Well-formed JSON, but nested 300,000 levels deep. It must be refused like the other rows and
    // not exhaust the stack.
    const std::string bottomless = R"({"x": )" + std::string(300'000, '[') + std::string(300'000, ']') + "}";
    for (const char* text :
         {"", R"({"syncSecret": "123456")", "[]", R"({"speed": "fast"})", R"({"facebook": 3})", bottomless.c_str()}) {
        ASSERT_TRUE(writeWholeFile(settingsPath, text));
        EXPECT_THAT([&] { Installation{flags}; }, refusesInOneLine("settings.json")) << text;
        // The refused file keeps its exact content, so whoever wrote it can still mend it.
        EXPECT_EQ(readWholeFile(settingsPath), text);
    }
}

TEST_F(DataDirectory, ServesOneGameAtATime) {
    // Held in an optional so that the test can end it halfway and see the directory become free.
    std::optional<Installation> first(std::in_place, flags);
    EXPECT_THAT([&] { Installation{flags}; }, refusesInOneLine("already running"));
    first.reset();
    EXPECT_NO_THROW(Installation{flags});
}

} // namespace
} // namespace vemdrel
