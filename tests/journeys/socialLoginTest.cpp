// Every way in which the social log-in fails, as the intro and the friends scene tell it, and what it may log.
#include "socialJourney.hpp"

#include "lib/facebookEx.hpp"

namespace vemdrel {
namespace {

using enum StandInSocialSdk::Outcome;
using testing::HasSubstr;
using testing::Not;

// The alert wording is coarser than the error codes, as several codes share one of these texts, so
// the tests check the code separately through codeOfALogin().
constexpr const char* kNoLink = "無法連結 FACEBOOK";
constexpr const char* kNoLogin = "無法登入 Facebook";
constexpr const char* kNoProfile = "無法取得公開資料授權";
constexpr const char* kNoFriends = "無法取得朋友名單授權";

// A row names only what differs from a log-in that succeeds. The other fields keep defaults that
// let it through, so the failure has a single cause.
struct Failure {
    const char* code;
    const char* atIntro;
    // This falls back on the field above it, so atIntro has to stay declared first.
    const char* atFriends = atIntro;
    bool isLoaded = true;
    bool hasApp = true;
    StandInSocialSdk::Outcome outcome = succeeds;
    Permissions declined;
    // answerWith() looks for this as a substring of the address. A raw space does not occur in an
    // address, so the default intercepts nothing.
    const char* path = "no request";
    const char* reply = "";
};

const Failure kFailures[] = {
    {.code = "plugin_not_avtive", .atIntro = kNoLink, .isLoaded = false},
    {.code = "fb_app_not_enabled", .atIntro = kNoLink, .hasApp = false},
    {.code = "login_cancelled", .atIntro = kNoLogin, .atFriends = kNoLink, .outcome = isCancelled},
    {.code = "login_cancelled",
     .atIntro = kNoFriends,
     .outcome = isCancelled,
     .declined = {"public_profile", "user_friends"}},
    {.code = "login_failed", .atIntro = kNoLogin, .atFriends = kNoLink, .outcome = fails},
    {.code = "check_offline_permissions_failed", .atIntro = kNoProfile, .declined = {"public_profile"}},
    {.code = "get_online_permissions_failed", .atIntro = kNoLink, .path = "me/permissions", .reply = "<html>"},
    {.code = "check_online_permissions_failed",
     .atIntro = kNoFriends,
     .path = "me/permissions",
     .reply = R"({"data": [{"permission": "public_profile", "status": "granted"}, 7]})"},
    {.code = "get_me_failed", .atIntro = kNoProfile, .path = "me?", .reply = R"({"error": {"message": "No."}})"},
    {.code = "chack_fbdata_failed", .atIntro = kNoProfile, .path = "me?", .reply = R"({"id": "5"})"},
};

class SocialLogin : public SocialJourney {
protected:
    void launchIn(const char* id) {
        launch({.user = guest(), .startup = id, .language = "zh_tw", .device = DeviceKind::ios});
        scene(id);
    }

    // Sets every knob on each call, including the interceptor, so nothing from the previous row
    // survives into the next.
    void arrange(const Failure& failure) {
        sdk().isLoaded = failure.isLoaded;
        sdk().hasApp = failure.hasApp;
        sdk().outcome = failure.outcome;
        sdk().declined = failure.declined;
        answerWith(failure.path, failure.reply);
    }

    // Logs in without the buttons to get at the code, which the scenes do not show. The task
    // writes into a local by reference, so the method must not return before the result is there.
    std::string codeOfALogin() {
        std::optional<LoginResult> result;
        _SYNC([&] { result = facebookEx->execLogin(); });
        waitFor("the log-in", [&] { return result.has_value(); });
        return errorCode(result->error);
    }
};

// Each row logs in twice, first directly for the code and then by the button for the alert. A lock
// left behind by one row would show at once as a count above 0.
TEST_F(SocialLogin, IntroAlertsEachFailureAndLetsThePlayerTryAgain) {
    launchIn("intro");
    revealIntroButtons();
    for (const Failure& failure : kFailures) {
        SCOPED_TRACE(failure.code);
        arrange(failure);
        EXPECT_EQ(codeOfALogin(), failure.code);
        tap(loginCaption());
        until(failure.atIntro);
        EXPECT_EQ(locks(), 0);
        EXPECT_FALSE(handset().controls.isActivityIndicatorShown());
        tap("OK");
        EXPECT_FALSE(shows(failure.atIntro));
    }
    EXPECT_EQ(state()["user"]["fbid"], "");
}

// Here the failure stands in the scene itself, with no alert to dismiss, and the same button is
// pressed again for the next row.
TEST_F(SocialLogin, FriendsSceneShowsEachFailureAndLetsThePlayerTryAgain) {
    launchIn("friends");
    for (const Failure& failure : kFailures) {
        SCOPED_TRACE(failure.code);
        arrange(failure);
        tap(loginCaption());
        // Neighbouring rows can expect the same text, so until() could be satisfied by the one
        // still showing. A fixed wait gives the new attempt time to finish.
        wait(2000);
        EXPECT_TRUE(sees(failure.atFriends));
        EXPECT_EQ(locks(), 0);
    }

    // An empty row restores a log-in that succeeds, which leaves the lost connection as the one
    // reason for the next failure.
    arrange({});
    offline();
    tap(loginCaption());
    until("網路未連線");
    online();
    tap(loginCaption());
    until("Mei Lin");
}

TEST_F(SocialLogin, SimulatorKeepsItsSessionForTwoDays) {
    launch({.user = guest()});
    openFriends();
    EXPECT_EQ(sdk().installs, 0);
    tap(loginCaption());
    until("Mei Lin");

    // Two days are 172,800 seconds. The first restart stops short of that at 170,000 and the
    // second passes it at 173,000, which also shows that opening the scene in between does not
    // extend the session.
    restart(170'000);
    openFriends();
    until("Mei Lin");

    restart(3000);
    openFriends();
    EXPECT_TRUE(sees(loginCaption()));
    EXPECT_TRUE(stored("facebook.es").is_null());
}

TEST_F(SocialLogin, NoTokenReachesALog) {
    launch({.user = guest(), .device = DeviceKind::android, .debug = true});
    openFriends();
    EXPECT_EQ(sdk().installs, 1);
    const std::string token = sdk().token;
    // The server's own error message quotes the token here, so the token would reach the log and
    // the error report along with the message if it were not taken out.
    answerWith("me?", dumpJson({{"error", {{"message", "Malformed access token " + token}}}}), 400);
    tap(loginCaption());
    until("public profile");
    handset().network.intercept = {};
    tap(loginCaption());
    until("Mei Lin");
    wait(2000);

    std::vector<std::string> written = logLines();
    // Proves that logging is on. With an empty list the check at the end would pass without
    // testing anything.
    ASSERT_THAT(written, testing::Contains("show...src.friends"));
    // The report sent to the server joins the log lines, so one check covers both. Finding
    // "Malformed" in it shows that the message was passed on and not simply dropped.
    written.push_back(sentTo("error.php").at(0).body);
    EXPECT_THAT(written.back(), HasSubstr("Malformed"));
    // Every request token begins with "eyJ".
    for (const std::string& secret : {token, std::string("eyJ")})
        EXPECT_THAT(written, testing::Each(Not(HasSubstr(secret))));
}

} // namespace
} // namespace vemdrel
