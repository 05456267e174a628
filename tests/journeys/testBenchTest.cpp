// The test bench, the social log-in test and the label test.
#include "socialJourney.hpp"

#include "lib/cowork.hpp"
#include "src/data/_BOSS.hpp"
#include "src/data/_STAGE.hpp"
#include "src/data/_TRAINING.hpp"
#include "src/player/_USER.hpp"
#include "src/ui/dialog/boss.hpp"

namespace vemdrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Opens a developer scene directly as the startup scene, without walking there through the game.
class DevScene : public SocialJourney {
protected:
    void start(const std::string& id, DeviceKind device = DeviceKind::simulator) {
        launch({.user = guest(), .startup = id, .device = device});
        scene(id);
    }

    // Waits for the alert before reading it, and then gives it half a second to go. Tests that
    // expect two alerts in a row rely on that pause to meet the second one.
    void dismissAlert(const std::string& text) {
        waitFor("an alert", [this] { return handset().controls.alert() != nullptr; });
        EXPECT_TRUE(sees(text));
        tap("OK");
        wait(500);
    }

    // Counts whole texts that equal the given one, so a character inside a longer text does not
    // count.
    long countOf(const std::string& text) { return std::ranges::count(texts(), text); }
};

class Bench : public DevScene {
protected:
    void SetUp() override { start("test"); }

    struct Visit {
        /// A card without a `closer` button takes a tap anywhere.
        std::string button, dialog, text, closer;
    };

    // Returns only once the bench is on top again, so visits can follow one another. The closer
    // goes through the translation table, while the button caption is used as it stands.
    void visit(const Visit& visit) {
        SCOPED_TRACE(visit.button);
        tap(visit.button);
        scene("ui.dialog." + visit.dialog);
        until(visit.text);
        if (visit.closer.empty())
            tapAt(0, 200);
        else
            tap(_(visit.closer));
        scene("test");
    }
};

// The order of the rows matters where a button repeats: each press moves on to the next sample, so
// levelup shows 300 and then 600, and collect first succeeds and then reports an error.
TEST_F(Bench, EveryDialogOpensWithItsSampleAndCloses) {
    const Visit visits[] = {
        {"加速訓練視窗", "boostJob", "標題", "立刻完成"},
        {"訓練完成視窗", "finishJob", " Lv 1"},
        {"等級提升視窗", "levelup", "300"},
        {"等級提升視窗", "levelup", "600"},
        {"投降視窗", "giveup", _("取消"), "確定"},
        {"關主視窗", "boss", "Beat me 2 times", "確定"},
        {"擊敗關主視窗", "bossPass", _("獎勵:"), "確定"},
        {"WebView視窗", "webView", _("使用說明"), "關閉"},
        {"對話視窗", "chat", _(" 取消 "), " 取消 "},
        {"設定視窗", "settings", _("問題回報"), "關閉"},
        {"資源交換視窗", "exchange", "1000000", "取消"},
        {"履歷", "profile", "17", "關閉"},
        {"Alert視窗", "alert", "Coins:123", "確認"},
        {"評價視窗", "rating", _("好的"), "不了"},
        {"獎勵廣告", "watchMovie", _("確定"), "不了"},
        {"兌換視窗", "giftList", _("關閉"), "關閉"},
        {"領取視窗", "collect", "獲得寶石:1", "領取"},
        {"領取視窗", "collect", "something wrong", "確認"},
    };
    for (const Visit& each : visits) visit(each);
    // Of the two collect visits one pays, and the gem must be both in the saved file and in
    // memory.
    EXPECT_EQ(stored("user.es")["gem"], 1);
    EXPECT_EQ(_USER->gem, 1);
}

TEST_F(Bench, CountersStartOverAfterTheLastRow) {
    visit({"擊敗關主視窗", "bossPass", _("獎勵:"), "確定"});
    // Seventeen visits: the first sixteen show stages 3 to 18, and the last, where the loop
    // counter is 19, wraps round to stage 2.
    for (int stage = 3; stage <= 19; ++stage) {
        visit({"關主視窗", "boss", "Beat me", "取消"});
        // visit() has already closed the dialog, so the stage is read from the scene that the
        // storyboard still holds.
        EXPECT_EQ(storyboard->getScene<BossDialog>()->params.stage.id, stage <= 18 ? stage : 2);
    }
    // The index runs from 1 to 8 and starts over: skill 7 gives 7 % 8 + 1 = 8, and skill 8 gives 1
    // again.
    for (int skill = 0; skill <= 8; ++skill) visit({"訓練完成視窗", "finishJob", _TRAINING->data[skill % 8 + 1].name});
}

TEST_F(Bench, EffectsPlayAndLeaveNothingOnScreen) {
    wait(1000);
    // The texts of the settled scene are the yardstick for the end of the test, so they are taken
    // before the first effect.
    const auto atRest = texts();
    for (const char* button : {"入場金幣動畫", "勝負金幣動畫"}) {
        // The closing "50" checks that the amounts start over after the fifth.
        for (const char* amount : {"50", "1000", "10000", "100000", "10000000", "50"}) {
            tap(button);
            // A second press during the animation must be ignored. It may neither draw the amount
            // twice nor move the counter on, or the next round would show the wrong amount.
            tap(button);
            wait(100);
            EXPECT_EQ(countOf(amount), 1) << button << amount;
            wait(4000);
        }
    }
    for (const char* button : {"速度線", "速度線", "金幣掉落動畫", "連續答對"}) tap(button);
    until("1.25");
    wait(4000);
    EXPECT_EQ(texts(), atRest);
    // No task may outlive its effect, even one that draws nothing any more.
    EXPECT_EQ(_CO->total(), 0);
}

// The bench's own quit button ends in an alert, and so do suspending and resuming. The exit
// counter is checked before the back key is tried, so the single request at the end can come from
// that key alone.
TEST_F(Bench, OnlyTheBackKeyReallyQuits) {
    tap("離開遊戲");
    tap(_("確定"));
    dismissAlert("EXIT");
    tapAt(0, 250);
    scene("test");
    suspend();
    resume();
    dismissAlert("application");
    dismissAlert("application");
    EXPECT_EQ(handset().device.exitRequests, 0);

    back();
    until("離開遊戲？");
    tap(_("確定"));
    wait(500);
    EXPECT_EQ(handset().device.exitRequests, 1);
}

TEST_F(Bench, TableChecksTellGoodDataFromBad) {
    tap("黑名單");
    dismissAlert("->他媽的");
    tap("關主驗證");
    dismissAlert("PASS");

    // Each edit breaks one rule in a boss of its own, so each must yield its own log line. Two sit
    // right on the limit: a slow time equal to the stage time is already an error, and so is a
    // fast time equal to the slow one.
    _BOSS->data[2].ai.slow = _STAGE->data[2].time;
    _BOSS->data[5].ai.fast = -1;
    _BOSS->data[18].ai.fast = _BOSS->data[18].ai.slow;
    tap("關主驗證");
    dismissAlert("ERROR");
    EXPECT_THAT(logLines(), testing::IsSupersetOf({"BOSS time slow error:2", "BOSS time fast error:5",
                                                   "BOSS time fast, slow error:18", "[testBoss] failed"}));
}

TEST_F(Bench, StressTestRunsOneLoopUntilARequestFails) {
    tap("quizCounter");
    // The second press must not start another loop, which would log a second "1".
    tap("quizCounter");
    // Each round sends two requests to find.php, so 50 rounds make 100.
    waitFor("50 rounds", [this] { return sentTo("find.php").size() >= 100; });
    EXPECT_EQ(std::ranges::count(logLines(), "1"), 1);
    EXPECT_THAT(logLines(), Contains("50"));
    // The loop ends with a failed request, so cutting the connection is how the test stops it and
    // can then expect no task to be left.
    offline();
    dismissAlert("request ERROR");
    EXPECT_EQ(_CO->total(), 0);
}

TEST_F(Bench, ReloadAndInterruptedMatchLeadOnIntoTheGame) {
    visit({"加速訓練視窗", "boostJob", "描述", "繼續等待"});
    tap("入場金幣動畫");
    // The reload comes while the coin animation is still running. The pause afterwards is longer
    // than the four seconds the effects need, so anything left over from the old scene would act
    // within it.
    tap("重新載入");
    scene("home");
    wait(5000);

    start("test");
    tap("比賽中斷");
    tap(_("結束比賽"));
    scene("report");
}

using LoginTest = DevScene;

TEST_F(LoginTest, EachCasePassesOnlyInItsOwnState) {
    // A failed verdict names the field, then what the log-in gave, then what the case wanted:
    // "isError:false~=true" is a log-in that succeeded where an error was expected. 空字串 appears in
    // place of a code when there is none.
    const auto run = [this](const std::string& verdict, const std::string& code) {
        tap("開始測試");
        dismissAlert(verdict);
        EXPECT_TRUE(sees("錯誤代碼:" + code));
    };
    // Answers with a list that holds one granted permission. The other is absent from it and
    // counts as missing.
    const auto grantOnly = [this](const char* permission) {
        answerWith("me/permissions", dumpJson({{"data", {{{"permission", permission}, {"status", "granted"}}}}}));
    };
    start("testFacebook");
    run("測試失敗:isError:false~=true", "空字串");
    grantOnly("user_friends");
    run("測試失敗:permission:public_profile~=user_friends", "check_online_permissions_failed");
    grantOnly("public_profile");
    run("測試通過", "check_online_permissions_failed");

    // The scene opens on its last case, so the earlier ones are reached by stepping back.
    tap("上一步");
    handset().network.intercept = {};
    run("測試通過", "空字串");

    tap("上一步");
    answerWith("me/permissions", R"({"error": {"message": "Invalid access token."}})", 401);
    run("測試通過", "get_online_permissions_failed");

    // The same case wants a different error on a phone: a cancelled log-in, where the simulator
    // wanted a failed permission request.
    start("testFacebook", DeviceKind::android);
    tap("上一步");
    tap("上一步");
    sdk().outcome = StandInSocialSdk::Outcome::fails;
    run("測試失敗:error:login_failed~=login_cancelled", "login_failed");
    sdk().outcome = StandInSocialSdk::Outcome::isCancelled;
    // Together with the press inside run() this makes two in a row. They may run the case once, so
    // no second alert may follow within two seconds.
    tap("開始測試");
    run("測試通過", "login_cancelled");
    wait(2000);
    EXPECT_FALSE(handset().controls.alert());
}

TEST_F(LoginTest, StepsEndAtTheFirstCaseAndShowNothingPastTheLast) {
    start("testFacebook");
    EXPECT_TRUE(isDebug());
    // One step forward already leaves the list, since the scene starts on the last case. Three
    // steps back then pass all the cases, and a fourth has nowhere to go.
    tap("下一步");
    EXPECT_FALSE(sees("測試"));
    for (const char* title : {"測試授權不完整", "測試認證成功狀態", "測試尚未認證狀態"}) {
        tap("上一步");
        EXPECT_TRUE(sees(title));
    }
    tap("上一步");
    dismissAlert("沒有上一步");

    tap("Graph API 工具");
    tap("應用程式設定");
    EXPECT_THAT(handset().device.urls, ElementsAre(HasSubstr("explorer"), HasSubstr("tab=applications")));
}

using LabelTest = DevScene;

TEST_F(LabelTest, PlainSampleGoesAndSpacedOnesStay) {
    start("uiTest");
    tap("Test _LABEL");
    until("okok");
    wait(600);
    EXPECT_FALSE(sees("okok"));

    for (int press = 1; press <= 2; ++press) {
        tap("Test _SPACING_LABEL");
        wait(600);
        // The spaced label puts each character on screen as a text of its own, which is why a
        // single character can be counted: 2 after the first press and 4 after the second.
        EXPECT_EQ(countOf("測"), 2 * press) << "a character and its shadow for each press";
    }
}

} // namespace
} // namespace vemdrel
