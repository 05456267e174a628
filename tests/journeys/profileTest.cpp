// The profile, and what it leads to: the avatars, the settings, support and the help page.
#include "journey.hpp"

#include "engine/audio.hpp"
#include "lib/kelvoEx.hpp"
#include "platform/desktop/controls/desktopWebView.hpp"
#include "src/_APP/_APP.hpp"

namespace vemdrel {
namespace {

using namespace testing;

// Reaches the profile and its dialogs by the hub's own buttons, as a player would.
class Profile : public Journey {
protected:
    // Both arguments are copies because they are completed here: the tutorial counts as done so
    // that no coach mark is in the way, and any `user` or `startup` in the options is overwritten.
    void openProfile(Json user = Json::object(), LaunchOptions options = {}) {
        user["tutor"] = {1, 1, 1, 1, 1, 1};
        options.user = user.dump();
        options.startup = "home";
        launch(options);
        scene("home");
        tap(_("履歷"));
        scene("ui.dialog.profile");
    }

    void openSettings(const LaunchOptions& options = {}) {
        // The support mail test expects this code in its text.
        openProfile({{"code", "A1234"}}, options);
        tap(_("系統設定"));
        scene("ui.dialog.settings");
    }

    // Looks only in the overlay, where the caption must occur exactly once, and taps the switch at
    // x = 60 on the caption's height. It toggles, so the result depends on the state before.
    void flip(const std::string& caption) {
        const auto found = visibleTexts(*storyboard->overlay, [&](const std::string& text) { return text == caption; });
        ASSERT_THAT(found, SizeIs(1));
        tapAt(60, found[0].point.y);
        wait(200);
    }

    void pickAvatar(int column, int row) {
        tap("Avatar");
        scene("ui.dialog.avatarList");
        wait(200);
        // Cells are 80 units apart, counted from 0: column 2, row 0 is tapped at (40, -125).
        tapAt(-120 + 80 * column, -125 + 80 * row);
        scene("ui.dialog.profile");
    }

    // Counts since the launch, so tests compare the number before and after a step.
    int backups() {
        const auto isBackup = [](const auto& request) { return request.url.ends_with("backup.php"); };
        return static_cast<int>(std::ranges::count_if(handset().network.sent, isBackup));
    }
};

TEST_F(Profile, ShowsTheRecordInTheLanguagesOwnOrder) {
    // 5 wins in 17 matches give 29.4%, and the bonus of 0.055 is shown as 5.5%.
    const Json veteran{{"lv", 7},  {"exp", "1200"},        {"play", 17},
                       {"win", 5}, {"goldWin", "1234567"}, {"goldPlus", 0.055}};
    openProfile(veteran);
    EXPECT_THAT(texts(), IsSupersetOf({"1200 / 1783", "5 / 17", "29.4%", "1,234,567", "5.5%", "6%"}));
    EXPECT_FALSE(shows("Achievements"));

    openProfile(veteran, {.language = "zh_tw"});
    EXPECT_TRUE(sees("17 戰 5 勝"));
    // A player without a match has 0 wins in 0 plays, which must not be shown as the result of a
    // division by zero.
    openProfile();
    EXPECT_FALSE(shows("nan"));
}

TEST_F(Profile, AchievementsFollowTheSignInAndWinningsAreReported) {
    openProfile({{"goldWin", "100000000"}}, {.device = DeviceKind::android});
    back();
    wait(2000);
    tap("Profile");
    until("Achievements");
    wait(1000);
    EXPECT_THAT(handset().standIns.games.unlocks, Contains("vemdrel.gold_1"));

    // The sign-out happens while the game is suspended, so the open profile has to notice it on
    // resuming.
    suspend();
    handset().standIns.games.logout();
    resume();
    EXPECT_FALSE(shows("Achievements"));
}

TEST_F(Profile, NewAvatarIsStoredAtOnceAndBackedUpOnlyIfItStays) {
    openProfile({{"login", "fb"}, {"fbid", "1000000000"}, {"code", "A1234"}});
    const int before = backups();
    pickAvatar(0, 0);
    EXPECT_EQ(stored("user.es")["picPath"], "img/avatar/f/1.png");
    pickAvatar(2, 0);
    tap("Close");
    scene("home");
    // The first pick was already stored, yet nothing was sent: whether a backup is due is settled
    // when the profile closes, not at each pick.
    EXPECT_EQ(backups(), before);

    tap("Profile");
    tap("Avatar");
    scene("ui.dialog.avatarList");
    // Dragging across the pictures has to scroll the list without choosing the one under the
    // finger.
    drag(120, 40, 120, -100);
    wait(1500);
    EXPECT_EQ(top(), "ui.dialog.avatarList");
    tapAt(120, 65);
    scene("ui.dialog.profile");
    back();
    scene("home");
    EXPECT_EQ(backups(), before + 1);
    EXPECT_EQ(stored("user.es")["picPath"], "img/avatar/f/8.png");
}

TEST_F(Profile, PortraitThatNamesAFolderGivesWayToTheStandardOne) {
    // A picture that cannot be made fails the opening.
    openProfile({{"picPath", "img"}, {"picDir", "res"}});
}

TEST_F(Profile, EachSettingTakesEffectAndOutlivesARestart) {
    openSettings();
    const struct {
        std::string caption, file, key;
    } rows[] = {{"Music", "system.es", "music"},
                {"Sound", "system.es", "sound"},
                {"Vibration", "system.es", "vibrate"},
                {"Rival chat", "user.es", "showChat"},
                {"Video gifts", "user.es", "showAd"}};
    // The first pass switches everything off and the second, after the restart, expects `true`. As
    // a flip only toggles, a setting that had been lost would end up `false` there.
    for (const auto& [caption, file, key] : rows) {
        flip(caption);
        EXPECT_EQ(stored(file)[key], false) << caption;
    }
    EXPECT_EQ(audio->volume(getLastStreamChannel()), 0);
    EXPECT_FALSE(playSound("click"));
    EXPECT_EQ(handset().device.vibrations, 0);
    tap("Close");
    scene("home");

    restart();
    tap("Profile");
    tap("Settings");
    scene("ui.dialog.settings");
    for (const auto& [caption, file, key] : rows) {
        flip(caption);
        EXPECT_EQ(stored(file)[key], true) << caption;
    }
    EXPECT_EQ(audio->volume(getLastStreamChannel()), 1);
    // The single vibration belongs to the second pass; switching the setting off caused none.
    EXPECT_EQ(handset().device.vibrations, 1);
}

TEST_F(Profile, SupportMailNamesThePlayerAndThePhoneAndOnlyAndroidHasTheFanPage) {
    openSettings({.device = DeviceKind::android});
    tap("Support");
    tap("Fan Page");
    wait(100);
    const RecordingDevice& device = handset().device;
    ASSERT_THAT(device.mails, SizeIs(1));
    EXPECT_EQ(device.mails[0].subject, "Vemdrel - Problem report");
    EXPECT_EQ(device.mails[0].body, "Support code: A1234-US-en-1.35\nSystem: Android 13\nDevice: Android Phone\n\n");
    // The order matters: the app's own address is tried first, then the web page.
    EXPECT_THAT(device.urls, ElementsAre("fb://page/" + _APP->facebook->pageID, _APP->facebook->pageUrl));

    openSettings({.device = DeviceKind::ios});
    EXPECT_FALSE(shows("Fan Page"));
}

TEST_F(Profile, HelpPageLoadsInEachLanguageAndScrolls) {
    for (const auto& [language, heading] :
         {std::pair{"en", "How to play"}, {"zh_tw", "遊戲規則"}, {"th", "การคิดคะแนน"}}) {
        openSettings({.language = language});
        tap(_("使用說明"));
        until(heading);
        scene("ui.dialog.webView");
        drag(0, 150, 0, -150);
        // The page is a native control and not part of the game's display tree, so it is looked up
        // in the native layer. The drag of 300 units has to scroll it by more than 250.
        Ref<DesktopWebView> page;
        for (const auto& control : engine->screen.nativeLayer->children())
            if (!page) page = std::dynamic_pointer_cast<DesktopWebView>(control);
        ASSERT_TRUE(page);
        EXPECT_GT(page->scrollOffset(), 250);

        back();
        scene("ui.dialog.settings");
        EXPECT_FALSE(shows(heading));
    }
}

TEST_F(Profile, LoadingSignTurnsUntilThePageFailsOrTheViewerCloses) {
    openSettings();
    // Replies take 3000 ms, so the sign can be seen while one is pending, and the waits of 3500 ms
    // outlast it.
    handset().network.latency = 3000;
    offline();
    tap("Help");
    until("Loading");
    wait(3500);
    EXPECT_FALSE(shows("Loading"));
    EXPECT_EQ(top(), "ui.dialog.webView");
    back();

    online();
    scene("ui.dialog.settings");
    tap("Help");
    until("Loading");
    tap("Close");
    // The viewer is closed with its request still under way; the reply that arrives during this
    // wait must not bring the page up.
    wait(3500);
    EXPECT_FALSE(shows("How to play"));
}

} // namespace
} // namespace vemdrel
