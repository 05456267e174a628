// The dialogs, each with sample data.
#include "src/dev/test.hpp"

#include "src/data/_TRAINING.hpp"
#include "src/match/_GM.hpp"
#include "src/player/_USER.hpp"
#include "src/player/jobs.hpp"
#include "src/ui/boostUserJob.hpp"
#include "src/ui/dialog/alert.hpp"
#include "src/ui/dialog/boss.hpp"
#include "src/ui/dialog/bossPass.hpp"
#include "src/ui/dialog/chat.hpp"
#include "src/ui/dialog/collect.hpp"
#include "src/ui/dialog/confirm.hpp"
#include "src/ui/dialog/exchange.hpp"
#include "src/ui/dialog/finishJob.hpp"
#include "src/ui/dialog/giveup.hpp"
#include "src/ui/dialog/levelup.hpp"
#include "src/ui/dialog/webView.hpp"

#include <nlohmann/json.hpp>

namespace vemdrel {
namespace {

void dismiss(Dialog& dialog) { dialog.hide(); }

// The gem is credited by the button, not by opening the card, and the player is saved before the
// card goes.
void showGemCard() {
    const auto payGem = [](Dialog& dialog) {
        _USER->gem += 1;
        saveUser();
        dialog.hide();
    };
    storyboard->showOverlay<CollectDialog>({.title = "獲得寶石:1",
                                            .desc = "恭喜您獲得每日獎勵",
                                            .icon = "img/icon/gem.png",
                                            .iconWH = 64,
                                            .onYes = payGem});
}

void showErrorCard() {
    storyboard->showOverlay<CollectDialog>({.title = ":(",
                                            .desc = "something wrong",
                                            .icon = "img/icon/error.png",
                                            .soundOpen = "rival_wrong",
                                            .btnText = _("確認")});
}

} // namespace

void TestBench::boostJob() {
    const Skill& skill = _TRAINING->data[1];
    _USER->gem = 100;
    // An earlier press may have left a job under this id. It goes first, so that the `getJob`
    // below finds the new one.
    worker->removeJob(kTrainingJob);
    // The time of level 3 is spread over the limit of 100: a time of 500 gives a speed of 5.
    worker->addJob({.id = kTrainingJob,
                    .limit = 100,
                    .unit = 1,
                    .speed = skill.def[3].time / 100,
                    .type = "_TRAINING",
                    .name = skill.name});
    boostUserJob(*worker->getJob(kTrainingJob), "標題", "描述", [](Dialog&, std::optional<Cost>) {});
}

void TestBench::finishJob() {
    // Ids run from 1 to the size of the table. With five skills the presses show 1, 2, 3, 4, 5,
    // and then 5 % 5 + 1 is 1 again.
    skillID = skillID % _TRAINING->data.size() + 1;
    const Skill& skill = _TRAINING->data[skillID];
    storyboard->showOverlay<FinishJobDialog>(
        {.icon = skill.icon, .name = skill.name + " Lv 1", .desc = skill.def[1].desc, .onYes = dismiss});
}

void TestBench::levelup() {
    // Raised before it is shown: the first press gives level 2 with 300 gold, the second level 3
    // with 600.
    ++level;
    storyboard->showOverlay<LevelupDialog>({.lv = level, .gold = 300 * (level - 1), .onYes = dismiss});
}

void TestBench::giveup() { storyboard->showOverlay<GiveupDialog>({.onYes = dismiss}); }

/// The first stage has no boss.
const Stage& TestBench::nextBossStage() {
    // `stageID` starts at 1, so the first press gives stage 2, and after the last stage it returns
    // to 2. Both boss dialogs share the counter: a press of one moves the other on.
    stageID = stageID < _STAGE->data.size() ? stageID + 1 : 2;
    // `getStage` gives null for an unknown id, so the stage ids must run from 1 to the table's
    // size without a gap.
    return *_GM->getStage(stageID);
}

void TestBench::boss() {
    const Stage& stage = nextBossStage();
    // Each stage from 2 on needs a boss id found in the table. Without an id, `getBoss` turns to
    // the boss of the running match, which may be null.
    const Boss& keeper = *_GM->getBoss(stage.bossID);
    storyboard->showOverlay<BossDialog>(
        {.boss = keeper, .stage = stage, .desc = __("擊敗我 %d 次才能繼續晉級！", keeper.goal), .onYes = dismiss});
}

void TestBench::bossPass() {
    const Stage& stage = nextBossStage();
    pr(stage);
    storyboard->showOverlay<BossPassDialog>({.boss = *_GM->getBoss(stage.bossID), .stage = stage, .onYes = dismiss});
}

void TestBench::help() { storyboard->showOverlay<WebViewDialog>(); }

void TestBench::chat() {
    storyboard->showOverlay<ChatDialog>(
        {.onChatPress = [](Dialog& dialog, const std::string&, int) { dialog.hide(); }});
}

void TestBench::settings() { storyboard->showOverlay("ui.dialog.settings"); }

void TestBench::exchange() {
    // With both balances at zero, the cost below is more than the player has, which is the case
    // this dialog is for.
    _USER->gold = _USER->gem = 0;
    storyboard->showOverlay<ExchangeDialog>(
        {.title = _("資源不足"), .cost = {.gold = 1'000'000, .gem = 5}, .onNo = dismiss, .onYes = dismiss});
}

void TestBench::profile() {
    _USER->play = 17;
    _USER->win = 5;
    storyboard->showOverlay("ui.dialog.profile");
}

void TestBench::alert() {
    storyboard->showOverlay<AlertDialog>({.title = _("感謝您的支持"), .desc = _("金幣:") + "123"});
}

void TestBench::rating() { storyboard->showOverlay("ui.dialog.rating"); }

void TestBench::leaveGame() {
    // Inside the class the plain name `alert` finds `TestBench::alert`, which takes no text, so
    // the call has to be qualified. Unlike `androidBack`, agreeing here shows a message and does
    // not quit.
    const auto announce = [](Dialog&) { vemdrel::alert("EXIT"); };
    storyboard->showOverlay<ConfirmDialog>(
        {.title = _("離開遊戲？"), .desc = _("請記得回來蒐集金幣！"), .isAutoCancel = true, .onYes = announce});
}

void TestBench::testDialogCollect() {
    // The error card names this sound as its opening sound, so it is loaded before either card is
    // shown.
    loadSound("rival_wrong", "sound/rival_wrong.mp3");
    // Flipped before the test: the flag starts false, so the first press shows the gem card and
    // the second the error card.
    wasGemCard = !wasGemCard;
    if (wasGemCard)
        showGemCard();
    else
        showErrorCard();
}

void TestBench::testDialogGiftList() { storyboard->showOverlay("ui.dialog.giftList"); }

} // namespace vemdrel
