/*
 * Runs the code-picking game from tap to payout. Each of the four buttons compares its own code
 * with the right one: a miss shakes the dialog and gives the next hint, a hit draws a number,
 * looks up its prize, books it and plays the coins. Both paths lock the screen first and unlock it
 * when they are done. The sparkles belong to the dialog, while the coin bursts have to be removed
 * by hand.
 */
#include "src/ui/dialog/redeem.hpp"

#include "engine/particles.hpp"
#include "lib/http.hpp"
#include "platform/controls.hpp"
#include "src/_APP/_APP.hpp"
#include "src/player/servers.hpp"

namespace vemdrel {
namespace {

// Has to be one of the codes that `createScene` puts on the buttons, and the hints describe it: 4
// + 1 + 6 + 9 = 20.
constexpr std::string_view kRightCode = "4169";

/// One for each miss; the last is repeated.
constexpr std::array kHints{"提示: 四個數字，個個不同。", "提示: 四個數字加起來，剛好二十。",
                            "提示: 四組之中，只有它是奇數。", "提示: 答案就是 4169，快來領獎吧！"};

struct PrizeRow {
    int highestDraw;
    RedeemPrize prize;
};

// Must stay in ascending order of `highestDraw`, and end at 100. A row covers the draws above the
// row before it, so its chance is the difference: 41 to 60 gives 8888 gold, 20 draws in 100.
constexpr PrizeRow kPrizes[] = {
    {1, {.gem = 2}},      {10, {.gold = 888}},   {20, {.gold = 1688}}, {40, {.gold = 5888}},
    {60, {.gold = 8888}}, {80, {.gold = 16888}}, {99, {.gem = 1}},     {100, {.gold = 5'000'000}},
};

// The prize and the `rd1` mark go into the same save, and the player is saved and synced before
// the prize is reported.
void pay(const RedeemPrize& prize) {
    _USER->gold += prize.gold;
    _USER->gem += prize.gem;
    _USER->rd1 = 1;
    saveUser();
    syncUser();
    postAndForget("redeem1Server", _APP->url.redeem1Server,
                  {{"code", _USER->code}, {"gold", prize.gold}, {"gem", prize.gem}});
}

// Names one currency only, gems first; each row of `kPrizes` fills just one.
std::string describe(const RedeemPrize& prize) {
    return "免費獲得: " + (prize.gem > 0 ? wholeText(prize.gem) + " 粒寶石" : wholeText(prize.gold) + " 金幣");
}

} // namespace

// Finds the first row whose `highestDraw` is not below the draw: 10 still gets 888 gold, 11 gets
// 1688. A draw above 100 would find no row to read.
RedeemPrize redeemPrize(int draw) { return std::ranges::lower_bound(kPrizes, draw, {}, &PrizeRow::highestDraw)->prize; }

void RedeemDialog::createScene() {
    isAutoRemove = true;
    loadSound("user_correct", "sound/user_correct.mp3");
    loadSound("user_wrong", "sound/user_wrong.mp3");

    // Both are wider than the screen, so that the shake uncovers nothing.
    addDim();
    set(bg, {.w = _W + 10, .h = _H + 10});
    addPanel({.width = _W + 10, .height = 400, .lineY = std::nullopt});
    _IMG("img/campaign/redeem.png", {.parent = dialog, .top = -200, .w = 340, .h = 318.75, .noTouch = true});
    _LABEL({.text = "請點選正確的兌換碼", .fontSize = 11}, {.parent = dialog, .y = 135, .alpha = 0.5});

    double x = -111;
    for (const std::string code : {"8888", "5566", "4169", "1314"}) {
        // The code is captured by value, because the loop's string is gone by the time the button
        // is tapped.
        addButton(code, guard([this, code] { code == kRightCode ? showSuccess() : showError(); }), {.x = x}, {65, 36},
                  18);
        // The centres are -111, -37, 37 and 111, which keeps the row symmetric and leaves 9
        // between buttons 65 wide.
        x += 74;
    }
    addEmitters();
}

void RedeemDialog::addEmitters() {
    const auto sparkle = [this](const std::string& name, double x, double y) {
        return engine->particles->createEmitter(name, {.parent = dialog,
                                                       .x = x,
                                                       .y = y,
                                                       .loops = true,
                                                       .emissions = {{"ptGWGoldFlare", 1, Particles::kEndless}}});
    };
    // As the bank's, they are taken over when they already exist.
    const auto burst = [](const std::string& name, const Emitter::Emission& emission) {
        return engine->particles->reuseEmitter(name, {.x = _CX, .y = _CY, .emissions = {emission}});
    };
    sparkles = {sparkle("emitterGWGold1", -90, -150), sparkle("emitterGWGold2", 0, -130),
                sparkle("emitterGWGold3", 90, -150)};
    coinBursts = {burst("emitterCampaignGold", {"ptBank", 30, 500}),
                  burst("emitterCampaignGoldFlare", {"ptBankFlare", 50, 300})};
}

void RedeemDialog::willEnterScene() {
    Dialog::willEnterScene();
    for (const auto& emitter : sparkles) emitter->start();
}

void RedeemDialog::enterScene() {
    raisePanel();
    _WAIT(300);
}

// The sparkles need nothing here, as `dialog` is their parent.
void RedeemDialog::destroyScene() {
    for (const auto& emitter : coinBursts) emitter->removeSelf();
}

void RedeemDialog::showError() {
    lockScreen();
    playSound("user_wrong");
    shake(this);
    delay(300, hold([this] {
              // The first miss shows hint 0 and the fourth hint 3; from then on the index is
              // capped while `misses` goes on counting.
              alert(kHints[std::min<std::size_t>(misses++, kHints.size() - 1)]);
              resetButtons();
              unlockScreen();
          }));
}

void RedeemDialog::showSuccess() {
    lockScreen();
    playSound("user_correct");
    _SYNC(hold([this] {
        engine->protect([this] { celebrate(); });
        // Comes after `celebrate` has returned, so its two waits pass with the screen locked.
        unlockScreen();
    }));
}

void RedeemDialog::celebrate() {
    phone->controls.setActivityIndicator(true);
    const RedeemPrize prize = redeemPrize(dice(1, 100));
    // Paid before the first wait, so the prize is already booked while the animation plays.
    pay(prize);
    _WAIT(2000);
    phone->controls.setActivityIndicator(false);
    playSound("coin");
    for (const auto& emitter : coinBursts) emitter->start();
    _WAIT(2000);
    alert(describe(prize));
    hide();
}

} // namespace vemdrel
