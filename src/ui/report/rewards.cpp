/*
 * Pays out what a settled match brings and opens the cards that tell of it. The level-up card pays
 * when it is answered and then goes on to `showBoss`, which marks and pays a beaten boss before
 * its own card opens. That card's answer leads to `claimBossGift`, where a request to the gift
 * server ends in either a stored gift or a random prize. The payments change `_USER` first and are
 * then saved and synced.
 */
#include "src/ui/report/rewards.hpp"

#include "lib/http.hpp"
#include "lib/json.hpp"
#include "platform/clock.hpp"
#include "platform/controls.hpp"
#include "src/_APP/_APP.hpp"
#include "src/match/_GM.hpp"
#include "src/player/servers.hpp"
#include "src/ui/dialog/bossPass.hpp"
#include "src/ui/dialog/collect.hpp"
#include "src/ui/dialog/levelup.hpp"
#include "src/ui/dialog/varmu.hpp"

#include <chrono>

namespace vemdrel {
namespace {

constexpr double kGoldPerLevel = 100;
constexpr double kScorePlusPerLevelup = 0.01;

void saveAndSync() {
    saveUser();
    syncUser();
}

/// The old level counts as well as each new one.
double levelupGold(int oldLevel, int newLevel) {
    // Going from level 3 to level 5 pays 300 + 400 + 500 = 1200.
    double gold = 0;
    for (int level = oldLevel; level <= newLevel; ++level) gold += kGoldPerLevel * level;
    return gold;
}

/// The gift server numbers the days of its first week by weekday, from Sunday as 0, and all later ones from 5.
int giftDay() {
    using namespace std::chrono;
    constexpr int kEndOfFirstWeek = 20151204;
    // The date is one number, year first, with two digits each for month and day, so division and
    // remainder take it apart. After the first week a Sunday gives 0 + 5 = 5 and a Saturday 6 + 5
    // = 11.
    const int date = phone->clock.localDate();
    const weekday today{sys_days(year(date / 10000) / (date / 100 % 100) / (date % 100))};
    return static_cast<int>(today.c_encoding()) + (date > kEndOfFirstWeek ? 5 : 0);
}

std::optional<Gift> requestGift() {
    const HttpEvent reply =
        http->request(
                {.url = _APP->url.varmu, .data = {{"user", _USER->code}, {"day", numberText(giftDay())}}, .json = true})
            .listen();
    // The error flag is tested first, so the body is not read after a failed request. A reply
    // without a code counts as 0, which is no gift either.
    if (reply.isError || fieldOr(reply.json(), "code", 0) != 1) return {};
    const Json& data = field(reply.json(), "data");
    Gift gift;
    readJson(Json{{"text", "Dorvel 兌換序號: "}, {"code", field(data, "code")}, {"expire", field(data, "expire")}},
             gift);
    if (gift.code.empty()) return {};
    return gift;
}

void keepGift(const Gift& gift) {
    // The new gift goes to the end of the list, which is why its card is opened with the last
    // index.
    _USER->gift.push_back(gift);
    saveAndSync();
    loadSound("collect", "sound/collect.mp3");
    playSound("collect");
    showGiftCard(_USER->gift.size() - 1);
}

void offerConsolation() {
    // An 8 gives 1 gem, a 6 or 7 gives 5888 gold, and a lower roll 888 gold. The prize is paid on
    // the card's answer, not here.
    const int roll = dice(1, 8);
    const bool isGem = roll == 8;
    const double amount = isGem ? 1 : roll >= 6 ? 5888 : 888;
    storyboard->showOverlay<CollectDialog>({.title = (isGem ? "獲得寶石:" : "獲得金幣:") + wholeText(amount),
                                            .desc = "  每日免費咖啡已經超過限額\n贈送隨機獎勵",
                                            .icon = isGem ? "img/icon/gem.png" : "img/icon/coin.png",
                                            .iconWH = isGem ? 56.0 : 50.0,
                                            .number = amount,
                                            .onYes = [isGem, amount](Dialog& card) {
                                                (isGem ? _USER->gem : _USER->gold) += amount;
                                                saveAndSync();
                                                card.hide();
                                            }});
}

} // namespace

void showLevelup(int levelsGained) {
    // `_USER->lv` must already be the new level: at level 5 with 2 gained, the old one is 3. The
    // sum is fixed here, so the card shows the same gold that its answer pays.
    const double gold = levelupGold(_USER->lv - levelsGained, _USER->lv);
    storyboard->showOverlay<LevelupDialog>({.lv = _USER->lv, .gold = gold, .onYes = [gold](Dialog& card) {
                                                _USER->gold += gold;
                                                // Added once for the card, however many levels were
                                                // gained.
                                                _USER->scorePlus += kScorePlusPerLevelup;
                                                saveAndSync();
                                                card.hide();
                                                showBoss();
                                            }});
}

bool isBossBeaten() { return _GM->isBossBattle() && getGameStat(_GM->game->stage, Stat::win) >= _GM->getBoss()->goal; }

void showBoss() {
    if (!isBossBeaten() || getGameStat(_GM->game->stage, Stat::boss) != 0) return;
    // A copy, because the card's answer needs the boss after this function has returned.
    const Boss boss = *_GM->getBoss();
    // The mark is set before the save and the card, so a later call for the same stage returns at
    // the top and cannot pay again.
    addGameStat(_GM->game->stage, Stat::boss);
    if (!boss.reward.varmu) {
        _USER->gem += boss.reward.gem;
        _USER->gold += boss.reward.gold;
    }
    saveAndSync();
    storyboard->showOverlay<BossPassDialog>(
        {.boss = boss, .stage = _GM->game->stage, .onYes = [boss](Dialog& dialog) { claimBossGift(dialog, boss); }});
}

void claimBossGift(Dialog& dialog, const Boss& boss) {
    dialog.hide();
    if (!boss.reward.varmu) return;
    lockScreen();
    phone->controls.setActivityIndicator(true);
    _SYNC([] {
        _WAIT(200);
        const auto gift = requestGift();
        engine->protect([&gift] { gift ? keepGift(*gift) : offerConsolation(); });
        _WAIT(100);
        // Takes back the indicator and the screen lock set before the task began.
        phone->controls.setActivityIndicator(false);
        unlockScreen();
    });
}

} // namespace vemdrel
