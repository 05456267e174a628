#include "serverFixture.hpp"

#include <SQLiteCpp/SQLiteCpp.h>

namespace vemdrel::server {
namespace {

using testing::HasSubstr;
using testing::Not;

class Players : public ServerTest {
protected:
    json friends(const std::vector<std::string>& ids, const char* international = "1") const {
        Fields fields{{"fbid", "1"}, {"auth", tokenFor("fb:1")}, {"international", international}};
        for (const std::string& id : ids) fields.emplace("f[]", id);
        return post("friends/", fields).parsed();
    }

    Answer graph(const std::string& path) const { return get("graph/v2.8/" + path + "access_token=" + kAccessToken); }
};

TEST_F(Players, BackupsProfilesAndCodesOutliveARestart) {
    const json record{{"name", "小明'); DROP TABLE backups; --"}, {"unknown", std::string(20'000, '&')}};
    const std::string firstCode = get("code/").body;
    ASSERT_EQ(backup("fb_i:7", "{}").status, 200);
    ASSERT_EQ(backup("fb_i:7", record.dump()).status, 200);
    post("update/", {{"auth", tokenFor("7")},
                     {"fbid", "7"},
                     {"name", ""},
                     {"fbname", "พลอย"},
                     {"lv", "9"},
                     {"play", "30"},
                     {"win", "20"},
                     {"bossWin", "2"},
                     {"international", "1"}});

    restart();

    EXPECT_EQ(restore("fb_i:7"), record);
    EXPECT_TRUE(restore("fb:7").is_null());
    EXPECT_EQ(friends({"7", "8"}),
              R"([{"id": "7", "name": "พลอย", "lv": 9, "play": 30, "win": 20, "bossWin": 2}])"_json);
    EXPECT_EQ(friends({"7"}, "0"), json::array());
    EXPECT_NE(get("code/").body, firstCode) << "the same seed draws the same code again";
}

TEST_F(Players, OneGiftADayWhateverDayThePlayerClaims) {
    const json gift = get("gift/varmu.php?user=A&day=5").parsed();
    EXPECT_EQ(gift["code"], 1);
    EXPECT_EQ(gift["data"]["expire"], "2023-12-14");
    restart();
    EXPECT_EQ(get("gift/varmu.php?user=A&day=6").parsed()["code"], 0);

    now = now + 24 * 3600;
    const json next = get("gift/varmu.php?user=A&day=6").parsed();
    EXPECT_EQ(next["code"], 1);
    EXPECT_NE(next["data"]["code"], gift["data"]["code"]);
}

TEST_F(Players, LogsAreBoundedAndHoldNoToken) {
    for (int entry = 0; entry < 1005; ++entry) post("log/action.php", {{"action", "lvelup"}});
    ASSERT_EQ(post("log/error.php", {{"msg", std::string(100'000, '\xff')}, {"access_token", kAccessToken}}).status,
              200);
    server.reset();

    SQLite::Database database(options.dataDirectory + "/server.db");
    EXPECT_EQ(database.execAndGet("SELECT count(*) FROM logs").getInt(), 1000);
    const std::string last = database.execAndGet("SELECT entry FROM logs WHERE kind = 'log/error.php'").getString();
    EXPECT_LT(last.size(), 10'000u);
    EXPECT_THAT(last, Not(HasSubstr(kAccessToken)));
}

TEST_F(Players, TheDemonstrationAccountHasFriendsWithStatisticsAndPictures) {
    options.friendCount = 250;
    restart();
    const std::string me = graph("me?").parsed()["id"];
    EXPECT_EQ(get("graph/" + me + "/picture").status, 200);
    EXPECT_EQ(graph("me/permissions?").parsed()["data"][1],
              (json{{"permission", "user_friends"}, {"status", "granted"}}));

    std::vector<std::string> ids;
    for (const json list = graph("me/friends?limit=200&").parsed(); const json& entry : list["data"])
        ids.push_back(entry["id"]);
    const json records = friends(ids);
    ASSERT_EQ(records.size(), 200u);
    for (const json& record : records) {
        const std::string node = "graph/" + record["id"].get<std::string>();
        EXPECT_LE(record["win"], record["play"]);
        EXPECT_EQ(get(node + "?fields=name").parsed()["name"], record["name"]);
        EXPECT_TRUE(get(node + "/picture?width=100&height=100").body.starts_with("\xff\xd8"));
    }
    EXPECT_EQ(get("graph/12345/picture").status, 404);
}

TEST_F(Players, TheGraphHostChecksTheAccessToken) {
    const Answer refused = get("graph/v2.8/me/friends?access_token=guess");
    EXPECT_EQ(refused.status, 401);
    EXPECT_TRUE(refused.parsed()["error"]["message"].is_string());

    options.accessToken.clear();
    restart();
    EXPECT_EQ(get("graph/v2.8/me?access_token=").status, 401);
}

TEST_F(Players, HelpAndVersionFilesAreWhereTheGameLooks) {
    for (const std::string page : {"zh_tw/index.html", "en/rule.html", "th/rule.html"})
        EXPECT_THAT(get("static/help/" + page).body, HasSubstr("<h1>")) << page;
    for (const char* inTestMode : {"help/en/rule.html", "quiz/language/en/logo/kavo.png"})
        EXPECT_EQ(get(inTestMode).status, 200) << inTestMode;
    EXPECT_EQ(get("static/checkVersion_2_0.html").parsed()["a"], "1.992");
    EXPECT_EQ(get("static/checkVersion_i_en.html").parsed()["a"], "1.35");
}

} // namespace
} // namespace vemdrel::server
