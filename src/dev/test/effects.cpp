// The match's animations, the rewarded video, and the two ways to another scene.
#include "src/dev/test.hpp"

#include "src/scenes/reload.hpp"
#include "src/services/_VUNGLE.hpp"
#include "src/ui/lookup/lookupAnimation.hpp"
#include "src/ui/report/rewardAnimation.hpp"
#include "src/ui/room/combo.hpp"
#include "src/ui/room/speedLine.hpp"
#include "src/ui/statusBar.hpp"

namespace vemdrel {

double TestBench::AmountCycle::next() {
    constexpr double kAmounts[] = {50, 1000, 10'000, 100'000, 10'000'000};
    // `taken` is raised after its use, so the first call gives 50 and the sixth 50 again. Entry
    // and result coins hold a cycle each and do not move one another.
    return kAmounts[taken++ % std::size(kAmounts)];
}

void TestBench::showAmount(double amount) {
    labelNumber->setText(wholeText(amount));
    labelNumber->isVisible = true;
}

void TestBench::testSpeedLine() {
    printMemUsage();
    const auto lines = _UI<SpeedLines>({.parent = this});
    lines->show();
    // The callback holds its own copy of the handle, since the local one is gone by then. Memory
    // is printed before the lines are made and after they are removed, so that the two figures can
    // be compared.
    delay(2000, [lines] {
        lines->hide();
        lines->removeSelf();
        printMemUsage();
    });
}

void TestBench::testLookupAnimatio() {
    if (entryCoins.isActive()) return;
    entryCoins = _SYNC(guard([this] {
        const double amount = entryAmounts.next();
        showAmount(amount);
        // Reset on both sides of the play: before it to start from a known state, after it to
        // leave nothing for the next press.
        lookupAnimation->reset();
        lookupAnimation->play(amount);
        lookupAnimation->reset();
        labelNumber->isVisible = false;
    }));
}

void TestBench::testRewardAnimation() {
    if (resultCoins.isActive()) return;
    resultCoins = _SYNC(guard([this] {
        const double amount = resultAmounts.next();
        showAmount(amount);
        rewardAnimation->reset();
        rewardAnimation->play(Outcome::lose, amount);
        // Keeps the amount on screen for a while after `play` returns, before the label is hidden.
        _WAIT(2000);
        labelNumber->isVisible = false;
    }));
}

void TestBench::showCombo() {
    // Starts at 1, so the first press shows a run of 2. After 15 comes 15 % 15 + 1, which is 1.
    comboRun = comboRun % 15 + 1;
    combo->show(comboRun);
}

void TestBench::testDropAnimation() { _STATUSBAR->dropIcon({.gold = 100, .gem = 100}); }

void TestBench::testAds() { _VUNGLE->showDialog(); }

void TestBench::testRelaod() { reload(); }

void TestBench::testReconnectRoom() { storyboard->gotoScene("reconnectRoom"); }

} // namespace vemdrel
