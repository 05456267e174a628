/*
 * Tests how `buildConfig` turns settings in JSON into a `Config`: defaults by edition, the host
 * behind each address, wrong types, and secrets. Some tests parse a literal and build from it at
 * once. Others first pass the parsed object to `drawMissingSecrets`, which fills in absent secrets
 * in place, and build from the result.
 */
#include "src/_APP/_APP.hpp"

#include "lib/json.hpp"
#include "lib/kelvoEx/log.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace vemdrel {
namespace {

struct Configuration : testing::Test {
    LogCapture log;
    static Config from(std::string_view settings) { return buildConfig(*parseJson(settings)); }
};

TEST_F(Configuration, TheEditionChangesTheDefaultsAndTheSettingsWinOverBoth) {
    // With nothing set, the international defaults apply.
    const Config shipped = from("{}");
    EXPECT_EQ(std::tuple(shipped.version, shipped.expire.vungle, shipped.language), std::tuple("1.35", 1800, "en"));
    EXPECT_THAT(shipped.url.checkVersion, testing::EndsWith("/checkVersion_i_en.html"));

    const Config base = from(R"({"international": false})");
    EXPECT_EQ(std::tuple(base.version, base.expire.vungle), std::tuple("1.992", 3600));
    EXPECT_THAT(base.url.checkVersion, testing::EndsWith("/checkVersion_2_0.html"));

    // Only the named keys change: `expire.realtimeQuiz` becomes 5 while its sibling `vungle` keeps
    // 1800, so nested objects are merged, not replaced. A null language gives an empty text
    // instead of the default "en".
    const Config own = from(R"({"version": "1.0", "expire": {"realtimeQuiz": 5}, "language": null})");
    EXPECT_EQ(std::tuple(own.version, own.expire.realtimeQuiz, own.expire.vungle, own.language),
              std::tuple("1.0", 5, 1800, ""));
}

TEST_F(Configuration, TestModeLeavesCodesBackupsAndNamesOnTheProductionHost) {
    const auto url =
        from(R"({"test": true, "hosts": {"api": "https://p", "testApi": "https://t/", "loopback": "http://l"}})").url;
    EXPECT_THAT((std::vector{url.codeServer, url.sync, url.name, url.update, url.quiz}),
                testing::ElementsAre("https://p/code/", "https://p/sync/", "https://p/name/", "https://t/update/",
                                     "http://l/quiz/"));
}

TEST_F(Configuration, AnEditionOrTestSwitchCountsOnlyWhenExactlyTrue) {
    // None of these is an error, unlike `"debug": 1` further down; they simply count as off.
    for (const char* value : {"1", "0", R"("true")", R"("")", "[]", "{}"}) {
        SCOPED_TRACE(value);
        Json settings = *parseJson(
            fmt::format(R"({{"international": {0}, "test": {0}, "hosts": {{"loopback": "http://l"}}}})", value));
        drawMissingSecrets(settings);
        const Config app = buildConfig(settings);
        EXPECT_FALSE(app.international);
        EXPECT_FALSE(app.test);
        EXPECT_EQ(app.version, "1.992");
        // The loopback host is given but not used, since test mode is off.
        EXPECT_EQ(app.url.quiz, app.hosts.api + "quiz/");
        EXPECT_EQ(app.simulatorAccessToken().size(), 169U);
    }
}

TEST_F(Configuration, AWrongTypeIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "the file must be an object"},
        {R"({"debug": 1})", "debug must be true or false"},
        {R"({"speed": "2"})", "speed must be a number"},
        {R"({"speed": 0})", "speed must be above 0"},
        {R"({"syncSecret": 123456})", "syncSecret must be a text"},
        {R"({"lv": {"training": 1.5}})", "lv.training must be a whole number"},
        {R"({"gameanalytics": {"ios": 3}})", "gameanalytics.ios must be an object"},
        {R"({"preloadScene": [1]})", "preloadScene must be a list of texts"}};
    for (const auto& [text, message] : cases) {
        Json settings = *parseJson(text);
        // Must cope with malformed settings too, even a list in place of the object: a throw here
        // would be outside the expectation below and fail the test.
        drawMissingSecrets(settings);
        EXPECT_THAT([&] { buildConfig(settings); }, testing::ThrowsMessage<SettingsError>(testing::EndsWith(message)));
    }
}

TEST_F(Configuration, AbsentSecretsAreDrawnOnce) {
    Json settings{{"Relaynet", {{"apikey", "mine"}}}};
    // The result tells whether anything was drawn, so the second call finds nothing left to do.
    EXPECT_TRUE(drawMissingSecrets(settings));
    EXPECT_FALSE(drawMissingSecrets(settings));
    const Config app = buildConfig(settings);
    EXPECT_THAT(app.syncSecret, testing::MatchesRegex("[0-9]{6}"));
    EXPECT_EQ(app.Relaynet.apikey, "mine");
    EXPECT_THAT(app.gameanalytics.ios.secret_key, testing::MatchesRegex("[0-9a-f]{40}"));
    // Equal keys would mean that one draw was used for both platforms.
    EXPECT_NE(app.gameanalytics.ios.secret_key, app.gameanalytics.android.secret_key);
}

} // namespace
} // namespace vemdrel
