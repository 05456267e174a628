#include "rulesFixture.hpp"

#include "src/player/servers.hpp"
#include "src/player/support.hpp"

namespace vemdrel {
namespace {

class Servers : public RulesTest {
protected:
    static constexpr const char* kAccount = "1234567890";

    static void logIn() {
        _USER->login = Login::fb;
        _USER->fbid = kAccount;
        _USER->code = "888";
    }

    /// Nothing when neither callback ran.
    std::optional<bool> backUp() {
        std::optional<bool> succeeded;
        syncUser([&] { succeeded = true; }, [&] { succeeded = false; });
        awaitReplies();
        return succeeded;
    }

    CloudReply cloudRecord() {
        return await([] { return requestCloudRecord(kAccount); });
    }
};

TEST_F(Servers, UnknownAndOlderFieldsSurviveTheWholeRoundTrip) {
    saveData("user.es", Json::parse(R"({"gold": "9007199254740992", "lv": 3, "fb": {"id": 1}, "name": "A&B=小+\n",
        "pet": {"kind": ["cat", 1.5]}, "game": [{"boss": 0, "1": 2, "2": 7}],
        "gift": [{"text": "t", "code": "C", "expire": 20161231, "status": 1, "shop": "north"}]})"),
             kCiphered);
    startServer();
    loadUser();
    logIn();
    saveUser();
    const Json saved = loadData("user.es", kCiphered);
    EXPECT_FALSE(cloudRecord().data);
    EXPECT_EQ(backUp(), true);

    startServer();
    relaunch();
    const CloudReply reply = cloudRecord();
    ASSERT_TRUE(restoreUser(reply.data));
    EXPECT_EQ(reply.data->preview().gold, 0x1p53);
    saveUser();
    EXPECT_EQ(loadData("user.es", kCiphered), saved);
    EXPECT_EQ(saved.at("pet").dump(), R"({"kind":["cat",1.5]})");
    EXPECT_EQ(saved.at("gift").dump(), R"([{"code":"C","expire":20161231,"shop":"north","status":1,"text":"t"}])");
    EXPECT_EQ(saved.at("game").at(0).dump(), "[7,2,0,0]");
    EXPECT_FALSE(saved.contains("fb"));
}

TEST_F(Servers, OnlyTheRightTokenOpensACloudCopy) {
    startServer();
    logIn();
    ASSERT_EQ(backUp(), true);
    _USER->gold = 1;
    const std::string overwrite = dumpJson({{"_id", cloudRecordId(kAccount)}, {"data", *_USER}});
    const std::string own = *generateJWTToken(cloudRecordId(kAccount));
    const std::string withoutSignature = own.substr(0, own.rfind('.') + 1);
    for (const std::string& token : {*generateJWTToken(cloudRecordId("42")), withoutSignature}) {
        const Form fields{{"auth", token}, {"data", overwrite}};
        const RequestParams request{.url = _APP->url.sync + "backup.php", .method = "POST", .data = fields};
        EXPECT_EQ(await([&] { return http->request(request).listen(); }).status, 401);
    }

    _APP->syncSecret = "654321";
    EXPECT_EQ(backUp(), false);
    EXPECT_TRUE(cloudRecord().isError);
    _APP->syncSecret = kSecret;
    EXPECT_EQ(cloudRecord().data.value().preview().gold, 100);
}

TEST_F(Servers, ARestoreReplyThatIsNotUnderstoodIsAFailureNotAnEmptyCloud) {
    const struct {
        const char* body;
        int status;
        bool isError, hasCopy;
    } cases[] = {
        {"", 200, false, false},
        {R"({"data": 5})", 200, false, false},
        {R"({"data": {"lv": 2}})", 200, false, true},
        {R"({"data": {"lv": 2)", 200, true, false},
        {"<html>Sign in to this hotspot</html>", 200, true, false},
        {R"({"data": {"lv": 2}})", 500, true, false},
    };
    for (const auto& row : cases) {
        answer("restore.php", row.body, row.status);
        const CloudReply reply = cloudRecord();
        EXPECT_EQ(std::pair(reply.isError, reply.data.has_value()), std::pair(row.isError, row.hasCopy)) << row.body;
    }
}

TEST_F(Servers, OnlyASocialPlayerWithACodeIsBackedUpAndListed) {
    logIn();
    _USER->login = Login::guest;
    updateUserToServer();
    EXPECT_EQ(backUp(), std::nullopt);
    logIn();
    _USER->code = "";
    updateUserToServer();
    EXPECT_EQ(backUp(), std::nullopt);
    EXPECT_TRUE(testPhone.network.sent.empty());

    startServer();
    _USER->code = await(requestPlayerCode).value();
    _USER->gold = 1e16;
    frameworkSettings->debug = true;
    updateUserToServer();
    logActionToServer("lvelup", 13);
    awaitReplies();
    EXPECT_EQ(sentField("update/", "gold"), "10000000000000000");
    EXPECT_THAT(log.lines, testing::IsSupersetOf({"[updateUserToServer] success", "[logActionToServer] success"}));

    answer("code/", "");
    EXPECT_FALSE(await(requestPlayerCode));
}

TEST_F(Servers, TheCloudIdPassesThroughADouble) {
    EXPECT_EQ(cloudRecordId("10000000000000001"), "fb_i:10000000000000000");
    _APP->international = false;
    EXPECT_EQ(cloudRecordId(kAccount), "fb:1234567890");
}

TEST_F(Servers, MailAndStorePageGoWhereThePlatformWantsThem) {
    gotoAppStore({.ios = "kiosk"});
    EXPECT_EQ(testPhone.device.storePages.at(0).ios, "kiosk");
    EXPECT_EQ(testPhone.device.storePages.at(0).android, i18n->packageName().android);

    testPhone.device.facts.environment = "device";
    sendMail("A bug", "x&y");
    EXPECT_EQ(testPhone.device.mails.at(0).to, i18n->email().android);
    testPhone.device.facts.model = "iPhone";
    sendMail("A bug", "x&y");
    EXPECT_EQ(testPhone.device.urls.at(0), "mailto:" + i18n->email().ios + "?subject=A%20bug&body=x%26y");
}

TEST_F(Servers, OnlyAMailboxThatSortsByTagGetsTheLanguageInItsAddress) {
    relaunch("th");
    const auto addressOf = [](const char* address, bool isTagged) {
        return supportAddress({{address, address}, isTagged});
    };
    EXPECT_EQ(addressOf("help@gmail.com", true), "help+th@gmail.com");
    EXPECT_EQ(addressOf("help@gmail.com", false), "help@gmail.com");
    EXPECT_EQ(addressOf("help@example.com", true), "help@example.com");
}

} // namespace
} // namespace vemdrel
