// The friends list: its pictures, its odd replies, invitations, and leaving it half way.
#include "socialJourney.hpp"

#include "lib/facebookEx.hpp"
#include "src/_APP/_APP.hpp"

namespace vemdrel {
namespace {

using testing::IsEmpty;

// Journeys through the friends list, entered from the hub by a guest who then logs in. The tests
// swap in odd replies, delay the network or set the outcome of the social kit, and judge the list
// by the texts on screen, the requests sent and the count of live objects. The requests add up
// over a launch, so a later count is compared with an earlier one, and waits are made long enough
// for a stray request to show itself.
class FriendsList : public SocialJourney {
protected:
    void arrive(int friendCount = 8, DeviceKind device = DeviceKind::android) {
        launch({.user = guest(), .startup = "home", .device = device, .friendCount = friendCount});
        openFriends();
    }

    // "Level: " belongs to a friend's row, so this returns when the list has rows, not merely when
    // the log-in is over.
    void logIn() {
        tap(loginCaption());
        until("Level: ");
    }

    void comeBack() {
        back();
        openFriends();
    }

    void swipeBack() { drag(-100, 150, 100, 150, 150); }
    std::size_t pictures() { return sentTo("/picture").size(); }
    static int objects() { return state()["objects"]; }

    // With -1 the finger goes from 180 to -180 and the list moves on; with 1 it comes back towards
    // its top. The long wait lets the list come to rest and the pictures of its last rows arrive.
    void fling(int times, double direction) {
        for (int i = 0; i < times; ++i) drag(0, -180 * direction, 0, 180 * direction, 100);
        wait(10'000);
    }
};

TEST_F(FriendsList, OfTwoHundredOnlyThoseInViewGetTheirPictures) {
    constexpr std::size_t kInView = 7;
    arrive(200);
    logIn();
    wait(3000);
    EXPECT_EQ(pictures(), kInView);
    EXPECT_EQ(handset().standIns.games.unlocks.size(), 1);
    const int atTheTop = objects();
    const auto topTexts = texts();

    fling(3, -1);
    EXPECT_NE(texts(), topTexts);
    // The last view fetches about one more screenful, and rows passed on the way may add another,
    // so the count is given as a range.
    EXPECT_GE(pictures(), 2 * kInView - 1);
    EXPECT_LE(pictures(), 3 * kInView);
    const std::size_t fetched = pictures();
    // At the top seven pictures are alive. Now all fetched ones are except those first seven, a
    // change of fetched - 7 - 7. With 16 fetched, there are two objects more than at the top.
    EXPECT_EQ(objects(), atTheTop + fetched - 2 * kInView) << "the first pictures are dropped";

    fling(5, 1);
    EXPECT_EQ(texts(), topTexts);
    EXPECT_EQ(objects(), atTheTop);
    EXPECT_EQ(pictures(), fetched) << "and come back from the cache";
}

TEST_F(FriendsList, OddRecordsShowZerosAndUnsafeIdsGetNoPicture) {
    arrive(8, DeviceKind::ios);
    // The first record has numbers as strings and an id as a number, the second an id that would
    // climb out of its path and fields of the wrong kind or size, and the third is no record at
    // all.
    answerWith("friends/", R"([{"id": 1000000001, "name": "Texts", "lv": "4", "play": "3", "win": "2", "bossWin": 1},
                               {"id": "../doc/user", "name": "Climber", "lv": [], "play": 1e99, "win": null}, 7])");
    logIn();
    wait(2000);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Level: 4", "Played 3  Won 2 (66.7%)  Bosses 1", "Climber", "Level: 0",
                                                "Played 0  Won 0 (0%)  Bosses 0"}));
    // Of the two rows shown, just the one with a plain id may ask for a picture.
    ASSERT_EQ(pictures(), 1);
    EXPECT_THAT(sentTo("/picture")[0].url, testing::EndsWith("/1000000001/picture?width=200&height=200"));
    EXPECT_FALSE(shows("Invite"));

    answerWith("friends/", "<html>");
    comeBack();
    until("Can't load your friends");
}

TEST_F(FriendsList, IdsAreAskedForOnceInFiveMinutesAndNoneNeedThePermission) {
    arrive();
    logIn();
    comeBack();
    until("Mei Lin");
    EXPECT_EQ(sentTo("me/friends").size(), 1);

    // 300 seconds end the time for which the ids are reused, so the next visit asks again and
    // meets the empty reply below.
    clock(300);
    answerWith("v2.8/me/", R"({"data": []})");
    comeBack();
    until("Can't connect to Facebook");
    EXPECT_FALSE(facebookEx->isAuth());
}

TEST_F(FriendsList, LeavingCancelsTheLogInTheListAndThePictures) {
    arrive();
    handset().network.latency = 1000;
    for (const Action& leave : {Action([this] { back(); }), Action([this] { swipeBack(); })}) {
        tap(loginCaption());
        // A tenth of the way into a reply that takes 1000 ms; the wait after leaving is long
        // enough for a log-in still alive to send its next request.
        wait(100);
        leave();
        scene("home");
        wait(3000);
        EXPECT_THAT(sentTo("v2.8/me?"), IsEmpty());
        openFriends();
    }

    handset().network.latency = 0;
    logIn();
    swipeBack();
    const std::size_t begun = pictures();
    scene("home");
    wait(3000);
    // One picture more may already have been on its way; fewer than seven in all means that the
    // view was never completed.
    EXPECT_LE(pictures(), begun + 1);
    EXPECT_LT(pictures(), 7);

    handset().network.latency = 2000;
    openFriends();
    EXPECT_TRUE(sees("Loading..."));
    swipeBack();
    wait(5000);
    // The one update is from the log-in that was completed; the load left half way must not add
    // another.
    EXPECT_THAT(sentTo("update/"), testing::SizeIs(1));
}

TEST_F(FriendsList, WithoutARequestTokenTheFriendsCannotBeLoadedWhateverTheNetworkLastSaid) {
    arrive(200);
    logIn();
    offline();
    fling(2, -1);
    // This sets up the stale flag: the last request failed for want of a network, and the message
    // below must not be chosen by it.
    ASSERT_EQ(facebookEx->event.isConnected, false) << "the pictures of the new rows could not come";
    online();

    _APP->syncSecret.clear();
    comeBack();
    until("Can't load your friends");
    EXPECT_FALSE(shows("No network connection"));
    EXPECT_TRUE(sees(loginCaption()));
}

TEST_F(FriendsList, InvitationIsNotAnsweredByAPicture) {
    arrive();
    logIn();
    tap("Invite");
    // Soon enough that pictures are arriving while the invitation is still open; none of them may
    // pass for its answer.
    wait(400);
    EXPECT_GT(pictures(), 1);
    EXPECT_TRUE(facebookEx->isWaiting);
    until("Invitation Sent");
    scene("ui.dialog.alert");
    back();

    // A cancelled invitation is no error, so the rows stay. The failure tested next clears them
    // and offers the log-in instead.
    sdk().outcome = StandInSocialSdk::Outcome::isCancelled;
    tap("Invite");
    wait(2000);
    EXPECT_EQ(top(), "friends");
    EXPECT_TRUE(sees("Mei Lin"));

    sdk().outcome = StandInSocialSdk::Outcome::fails;
    tap("Invite");
    until("Can't connect to Facebook");
    EXPECT_FALSE(shows("Mei Lin"));
    EXPECT_FALSE(shows("Invite"));
    EXPECT_TRUE(sees(loginCaption()));
}

TEST_F(FriendsList, InvitationThatCannotLogInAgainOffersTheLogInAndKeepsItsButton) {
    arrive();
    logIn();
    facebookEx->shouldRelogin = true;
    sdk().outcome = StandInSocialSdk::Outcome::fails;
    tap("Invite");
    until("Can't connect to Facebook");
    EXPECT_TRUE(sees(loginCaption()));
    EXPECT_TRUE(sees("Invite"));
    EXPECT_FALSE(shows("Mei Lin")) << "the message and the button would lie over the rows";

    sdk().outcome = StandInSocialSdk::Outcome::succeeds;
    // The button kept after the failure must work by itself, with no log-in by hand before it.
    tap("Invite");
    until("Invitation Sent");
}

} // namespace
} // namespace vemdrel
