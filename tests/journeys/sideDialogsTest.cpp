// The dialogs that lie off the road of a match: nickname, rating, gifts, the code game and the messages.
#include "journey.hpp"

#include "engine/particles.hpp"
#include "src/_APP/_APP.hpp"
#include "src/player/_USER.hpp"
#include "src/scenes/room.hpp"
#include "src/ui/dialog/help.hpp"
#include "src/ui/dialog/loading.hpp"
#include "src/ui/dialog/redeem.hpp"
#include "src/ui/dialog/rename.hpp"
#include "src/ui/dialog/waitRival.hpp"

namespace vemdrel {
namespace {

using namespace testing;

class SideDialogs : public Journey {
protected:
    void SetUp() override {
        launch({.user = R"({"tutor": [1, 1, 1, 1, 1, 1], "code": "A1234"})",
                .startup = "home",
                .device = DeviceKind::android});
        scene("home");
    }

    void open(const std::string& name) {
        storyboard->showOverlay("ui.dialog." + name);
        scene("ui.dialog." + name);
        // The dialog is on top before it has settled, so taps wait a little longer.
        wait(500);
    }

    /// Waits for the device's alert, and returns what it said.
    std::string dismissAlert() {
        waitFor("an alert", [this] { return handset().controls.alert() != nullptr; });
        wait(500);
        // The alert belongs to the device and not to the storyboard, so its text is read from the
        // controls. This has to come before OK, which removes it.
        std::string message = visibleTexts(*handset().controls.alert()).front().text;
        tap("OK");
        wait(500);
        return message;
    }

    void leaveAndReturn() {
        suspend();
        resume();
        wait(1000);
    }
};

TEST_F(SideDialogs, NicknameIsTrimmedCountedInCharactersAndChecked) {
    // Ten Chinese characters take 30 bytes in UTF-8 and are still accepted, so the limit of 10
    // counts characters. The spaces around them do not count, and a name of spaces alone is empty.
    const struct {
        std::string typed, accepted, refusal;
    } cases[] = {
        {"  一二三四五六七八九十 ", "一二三四五六七八九十", ""},
        {"สมชายใจดี", "สมชายใจดี", ""},
        {"一二三四五六七八九十一", "", "長度不可超過10個字"},
        {"   ", "", "不可空白"},
        {"xShitx", "", "不可有低俗或敏感性文字"},
    };
    for (const auto& [typed, accepted, refusal] : cases) {
        std::string name;
        storyboard->showOverlay<RenameDialog>({.onYes = [&name](RenameDialog& dialog) {
            name = dialog.text;
            dialog.hide();
        }});
        type(typed);
        tap("確認");
        // A refusal leaves the dialog open with the text as it was typed, and onYes is not called,
        // so `name` stays empty.
        if (!refusal.empty()) {
            EXPECT_EQ(dismissAlert(), refusal);
            EXPECT_TRUE(sees(typed));
            back();
        }
        scene("home");
        EXPECT_EQ(name, accepted);
        EXPECT_FALSE(shows(typed));
    }
}

TEST_F(SideDialogs, RatingGemIsPaidOnceAndNotAfterARefusal) {
    open("rating");
    back();
    scene("home");
    leaveAndReturn();
    // In the save, 3 stands for a refusal, 2 for a gem that has been paid, and 1 for a visit to
    // the store with the gem still owed. Returning to the game after a refusal pays nothing.
    EXPECT_EQ(stored("user.es")["rating"], 3);
    EXPECT_EQ(stored("user.es")["gem"], 1);

    // The hub beneath would pay as well, had the dialog not been first.
    open("rating");
    leaveAndReturn();
    EXPECT_TRUE(sees("You get 1 gem"));
    tap("OK");
    scene("home");
    // A second return, with the gem already paid, must open no dialog and add nothing.
    leaveAndReturn();
    EXPECT_EQ(top(), "home");
    EXPECT_EQ(stored("user.es")["rating"], 2);
    EXPECT_EQ(stored("user.es")["gem"], 2);
}

TEST_F(SideDialogs, AgreeingToRateOpensTheStoreAndLeavesTheGemOwed) {
    open("rating");
    tap("Sure");
    scene("home");
    EXPECT_THAT(handset().device.storePages, SizeIs(1));
    EXPECT_EQ(stored("user.es")["rating"], 1);
    // The gem is not paid on the press itself.
    EXPECT_EQ(stored("user.es")["gem"], 1);
}

TEST_F(SideDialogs, GiftIsCopiedExplainedAndMarkedFromTheList) {
    open("giftList");
    EXPECT_TRUE(sees("您目前還沒有任何獎品"));
    back();
    scene("home");

    // Two gifts, so that a mark set on the wrong one would show.
    _USER->gift = {{.text = "Code: ", .code = "FIRST"}, {.text = "Code: ", .code = "SECOND", .expire = {"2016/01/31"}}};
    open("giftList");
    EXPECT_TRUE(sees("有效期限: 2016/01/31"));
    tap("Code: SECOND");
    scene("ui.dialog.varmu");
    wait(500);
    tap("Copy & Redeem");
    EXPECT_EQ(dismissAlert(), "序號已複製, 可直接貼上 varmu APP");
    EXPECT_EQ(handset().device.clipboard, "SECOND");
    EXPECT_EQ(handset().device.storePages.at(0).android, _APP->varmuApp.android);
    tap("How to Use");
    until("Your free coffee");
    tap("Close");
    scene("ui.dialog.varmu");

    // Marks the second gift and then takes the mark back. Both buttons lead to the list, so each
    // pass opens the gift again to be ready for the next.
    for (const auto& [button, status] : {std::pair{"標示已領取", 1}, {"標示未領取", 0}}) {
        tap(button);
        scene("ui.dialog.giftList");
        EXPECT_EQ(stored("user.es")["gift"][0]["status"], 0);
        EXPECT_EQ(stored("user.es")["gift"][1]["status"], status);
        tap("Code: SECOND");
        scene("ui.dialog.varmu");
        wait(500);
    }
}

TEST_F(SideDialogs, GiftCardWithoutAGiftCopiesAndMarksNothing) {
    // Opened by name and not from the list, so the card has no gift to work on. Its buttons must
    // do nothing.
    open("varmu");
    tap("Copy & Redeem");
    tap("標示未領取");
    wait(1000);
    EXPECT_EQ(top(), "ui.dialog.varmu");
    EXPECT_THAT(handset().device.storePages, IsEmpty());
}

TEST_F(SideDialogs, CodeGameHintsUntilItIsWonAndThenPaysWhatItReports) {
    open("redeem");
    // Neither back nor a tap at the edge closes this dialog, as the codes below can still be
    // pressed.
    back();
    tapAt(0, 260);
    std::vector<std::string> hints;
    for (const char* code : {"8888", "5566", "1314", "8888", "8888"}) {
        tap(code);
        hints.push_back(dismissAlert());
    }
    const auto givesItAway = HasSubstr("4169");
    // The first three misses give hints without the code, and the second hint differs from the
    // first. From the fourth miss on the hint contains the code.
    EXPECT_THAT(hints, ElementsAre(Not(givesItAway), Ne(hints[0]), Not(givesItAway), givesItAway, givesItAway));
    EXPECT_EQ(_USER->rd1, 0);

    // The prize does not depend on the server: it is paid and saved although the report of it
    // cannot arrive.
    offline();
    tap("4169");
    wait(100);
    EXPECT_EQ(stored("user.es")["rd1"], 1);
    // Less the 100 gold and 1 gem held before, the balance gives the prize. It is either gold or a
    // gem prize, so the sum of both is the number in the alert.
    const double gold = _USER->gold - 100, gem = _USER->gem - 1;
    EXPECT_EQ(handset().network.sent.back().url, _APP->url.redeem1Server);
    EXPECT_EQ(handset().network.sent.back().body, fmt::format("code=A1234&gold={}&gem={}", gold, gem));
    EXPECT_THAT(dismissAlert(), StartsWith("免費獲得: " + wholeText(gold + gem)));
    scene("home");
    // The burst of coins goes away with the dialog.
    EXPECT_FALSE(engine->particles->emitter("emitterCampaignGold"));
}

TEST_F(SideDialogs, CodeGameTakesOverACoinBurstOfItsName) {
    // With an emitter of that name already there, the dialog must use it and not put another in
    // its place.
    const auto existing = engine->particles->createEmitter("emitterCampaignGold", {.emissions = {{"ptBank", 30, 500}}});
    open("redeem");
    EXPECT_EQ(engine->particles->emitter("emitterCampaignGold"), existing);
}

TEST(CodeGame, PrizesHaveTheirChances) {
    std::map<double, int> draws;
    // Goes through all 100 draws once, so each count is a chance in percent: 888 gold comes up 9
    // times in 100. The counts add up to 100.
    for (int draw = 1; draw <= 100; ++draw) ++draws[redeemPrize(draw).gold + redeemPrize(draw).gem];
    EXPECT_THAT(draws, ElementsAre(Pair(1, 19), Pair(2, 1), Pair(888, 9), Pair(1688, 10), Pair(5888, 20),
                                   Pair(8888, 20), Pair(16888, 20), Pair(5'000'000, 1)));
}

TEST_F(SideDialogs, HelpMessageTurnsItsPagesAndAnswersOnTheLast) {
    int answers = 0;
    storyboard->showOverlay<HelpDialog>({.text = {"Page one", "Page two", "Page three"}, .onYes = [&](Dialog& dialog) {
                                             ++answers;
                                             dialog.hide();
                                         }});
    until("Page one");
    wait(500);
    tap("Next");
    until("Page two");
    // On a page before the last, back turns the page just as Next does and does not close the
    // dialog.
    back();
    until("Page three");
    EXPECT_EQ(answers, 0);
    tap("OK");
    scene("home");
    EXPECT_EQ(answers, 1);

    storyboard->showOverlay<HelpDialog>();
    // Opened without a text, the dialog still has the pages and the position of its last showing.
    until("Page three");
}

TEST_F(SideDialogs, WaitingCardsCloseOnlyForTheirOpenerAndKeepTheirTexts) {
    storyboard->showOverlay<LoadingDialog>({.title = "Busy"});
    storyboard->showOverlay<WaitRivalDialog>()->setCountdown(987);
    // From the top card down. Back and taps leave each one open, and only hideOverlay() closes it.
    for (const std::string id : {"ui.dialog.waitRival", "ui.dialog.loading"}) {
        scene(id);
        back();
        tapAt(0, 250);
        wait(1000);
        EXPECT_EQ(top(), id);
        storyboard->hideOverlay(id);
    }
    scene("home");
    storyboard->showOverlay<LoadingDialog>();
    storyboard->showOverlay<WaitRivalDialog>();
    until("Busy");
    until("987");
    // Changes the number on the card that is already open.
    Room::showDialogWaitRival(986);
    until("986");
}

} // namespace
} // namespace vemdrel
