/*
 * Lays out the test bench: a background, a grid of buttons, and the label and animations that the
 * presses use again and again. `createScene` makes the objects and keeps their handles in members,
 * and `willEnterScene` puts the label back to hidden. A button calls a static function directly,
 * or a member function through a wrapper bound to this scene.
 */
#include "src/dev/test.hpp"

#include "src/ui/dialog/confirm.hpp"
#include "src/ui/lookup/lookupAnimation.hpp"
#include "src/ui/report/rewardAnimation.hpp"
#include "src/ui/room/combo.hpp"
#include "src/ui/statusBar.hpp"

namespace vemdrel {
namespace {

constexpr int kRows = 10;

/// Places count from 0 down each column in turn.
void addButton(int place, const std::string& text, Action onRelease) {
    // Place 23 is column 2, row 3, so its button sits at x = -100 + 200 = 100 and y = -145 + 117 =
    // -28.
    const int column = place / kRows;
    const int row = place % kRows;
    _ROUND_BUTTON({.text = text,
                   .fontSize = 13,
                   .width = 90,
                   .color = "#fff",
                   .bg = {0, 0, 0, 90},
                   .onRelease = std::move(onRelease)},
                  {.x = -100 + 100 * column, .y = -145 + 39 * row});
}

} // namespace

void TestBench::createScene() {
    _IMG("img/bg/3.jpg", {.w = _MW, .h = _MH});
    addButtons();
    // The larger value wins: if `_TOP(55)` is -230 the label sits at -200, and if it is -180 it
    // sits there. The text is a placeholder that `showAmount` replaces.
    labelNumber = _LABEL({.text = "999", .fontSize = 48}, {.y = std::max(-200.0, _TOP(55))});
    lookupAnimation = _UI<LookupAnimation>();
    lookupAnimation->reset();
    rewardAnimation = _UI<RewardAnimation>();
    combo = _UI<ComboBanner>({.y = _TOP(180)});
}

void TestBench::addButtons() {
    // A member function needs an object to be called on, so it is bound to this scene here. Static
    // functions turn into an `Action` by themselves and go into the table bare.
    const auto calling = [this](void (TestBench::*member)()) { return guard([this, member] { (this->*member)(); }); };
    const std::pair<const char*, Action> buttons[] = {
        {"加速訓練視窗", boostJob},
        {"訓練完成視窗", calling(&TestBench::finishJob)},
        {"等級提升視窗", calling(&TestBench::levelup)},
        {"投降視窗", giveup},
        {"關主視窗", calling(&TestBench::boss)},
        {"擊敗關主視窗", calling(&TestBench::bossPass)},
        {"WebView視窗", help},
        {"對話視窗", chat},
        {"設定視窗", settings},
        {"資源交換視窗", exchange},

        {"履歷", profile},
        {"Alert視窗", alert},
        {"評價視窗", rating},
        {"離開遊戲", leaveGame},
        {"速度線", calling(&TestBench::testSpeedLine)},
        {"入場金幣動畫", calling(&TestBench::testLookupAnimatio)},
        {"勝負金幣動畫", calling(&TestBench::testRewardAnimation)},
        {"連續答對", calling(&TestBench::showCombo)},
        {"金幣掉落動畫", testDropAnimation},
        {"獎勵廣告", testAds},

        {"重新載入", testRelaod},
        {"比賽中斷", testReconnectRoom},
        {"領取視窗", calling(&TestBench::testDialogCollect)},
        {"兌換視窗", testDialogGiftList},
        {"quizCounter", calling(&TestBench::testQuizCounter)},
    };
    // The 25 entries take places 0 to 24 in the order of the table, so a new entry in the middle
    // moves the later buttons.
    for (int place = 0; const auto& [text, action] : buttons) addButton(place++, text, action);
    // The two checks have fixed places at the foot of the third column. Places 25 to 27 are free:
    // a fourth new entry in the table would land on this button.
    addButton(28, "關主驗證", [] { vemdrel::alert(testBoss() ? "PASS" : "ERROR"); });
    addButton(29, "黑名單", testBlacklist);
}

void TestBench::willEnterScene() {
    _STATUSBAR->show();
    // Hides the placeholder, or an amount left from an earlier visit, until an animation sets the
    // next one.
    labelNumber->isVisible = false;
}

void TestBench::androidBack() {
    const auto quit = [](Dialog&) { phone->device.requestExit(); };
    storyboard->showOverlay<ConfirmDialog>(
        {.title = "離開遊戲？", .desc = "請記得回來蒐集金幣！", .isAutoCancel = true, .onYes = quit});
}

} // namespace vemdrel
