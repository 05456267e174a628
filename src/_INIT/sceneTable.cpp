/*
 * Binds each scene and dialog class to the id by which it is opened. Application uses the result
 * twice: hasScene() searches the ids to judge a start scene, and start() hands the whole table to
 * the storyboard before the first gotoScene(). The prefix carries meaning: hasScene() turns down
 * ids under "src.ui.", so dialogs are listed here but cannot be the start scene, while the screens
 * from src/dev can.
 */
#include "src/_INIT/sceneTable.hpp"

#include "src/dev/releaseCheck.hpp"
#include "src/dev/test.hpp"
#include "src/dev/testFacebook.hpp"
#include "src/dev/uiTest.hpp"
#include "src/scenes/friends.hpp"
#include "src/scenes/gameList.hpp"
#include "src/scenes/home.hpp"
#include "src/scenes/intro.hpp"
#include "src/scenes/loading.hpp"
#include "src/scenes/lookup.hpp"
#include "src/scenes/reconnectRoom.hpp"
#include "src/scenes/reload.hpp"
#include "src/scenes/report.hpp"
#include "src/scenes/room.hpp"
#include "src/scenes/trainingList.hpp"
#include "src/ui/dialog/alert.hpp"
#include "src/ui/dialog/avatarList.hpp"
#include "src/ui/dialog/boostJob.hpp"
#include "src/ui/dialog/boss.hpp"
#include "src/ui/dialog/bossPass.hpp"
#include "src/ui/dialog/buySkill.hpp"
#include "src/ui/dialog/chat.hpp"
#include "src/ui/dialog/collect.hpp"
#include "src/ui/dialog/confirm.hpp"
#include "src/ui/dialog/exchange.hpp"
#include "src/ui/dialog/fakeAds.hpp"
#include "src/ui/dialog/finishJob.hpp"
#include "src/ui/dialog/giftList.hpp"
#include "src/ui/dialog/giveup.hpp"
#include "src/ui/dialog/help.hpp"
#include "src/ui/dialog/levelup.hpp"
#include "src/ui/dialog/loading.hpp"
#include "src/ui/dialog/nonFinishGame.hpp"
#include "src/ui/dialog/profile.hpp"
#include "src/ui/dialog/rating.hpp"
#include "src/ui/dialog/redeem.hpp"
#include "src/ui/dialog/rename.hpp"
#include "src/ui/dialog/settings.hpp"
#include "src/ui/dialog/varmu.hpp"
#include "src/ui/dialog/waitRival.hpp"
#include "src/ui/dialog/watchMovie.hpp"
#include "src/ui/dialog/webView.hpp"

namespace vemdrel {

// Builds a fresh vector on every call, so iterators into one result must not be compared with
// those of another. A new screen needs its header above and a row here; without the row hasScene()
// answers false for it. Ids are plain strings that other code repeats: isNormalStart() compares
// with "src.loading", and if that row were renamed alone, the two would no longer agree.
std::vector<SceneModule> sceneTable() {
    // Class names do not follow from the ids: "src.test" stands for TestBench, and "loading" ends
    // the ids of both a scene and a dialog. The last dot in the "src.ui." test matters, as
    // "src.uiTest" begins with "src.ui" and is still accepted as a start scene.
    return {
        sceneModule<Loading>("src.loading"),
        sceneModule<Intro>("src.intro"),
        sceneModule<Reload>("src.reload"),
        sceneModule<Friends>("src.friends"),
        sceneModule<LookupScene>("src.lookup"),
        sceneModule<ReportScene>("src.report"),
        sceneModule<Home>("src.home"),
        sceneModule<GameList>("src.gameList"),
        sceneModule<TrainingList>("src.trainingList"),
        sceneModule<Room>("src.room"),
        sceneModule<ReconnectRoom>("src.reconnectRoom"),
        sceneModule<ReleaseCheck>("src.releaseCheck"),
        sceneModule<TestBench>("src.test"),
        sceneModule<TestFacebook>("src.testFacebook"),
        sceneModule<UiTest>("src.uiTest"),

        sceneModule<AlertDialog>("src.ui.dialog.alert"),
        sceneModule<BoostJobDialog>("src.ui.dialog.boostJob"),
        sceneModule<BossDialog>("src.ui.dialog.boss"),
        sceneModule<BuySkillDialog>("src.ui.dialog.buySkill"),
        sceneModule<ExchangeDialog>("src.ui.dialog.exchange"),
        sceneModule<FinishJobDialog>("src.ui.dialog.finishJob"),
        sceneModule<NonFinishGameDialog>("src.ui.dialog.nonFinishGame"),
        sceneModule<GiveupDialog>("src.ui.dialog.giveup"),
        sceneModule<ChatDialog>("src.ui.dialog.chat"),
        sceneModule<BossPassDialog>("src.ui.dialog.bossPass"),
        sceneModule<CollectDialog>("src.ui.dialog.collect"),
        sceneModule<LevelupDialog>("src.ui.dialog.levelup"),
        sceneModule<ConfirmDialog>("src.ui.dialog.confirm"),
        sceneModule<AvatarListDialog>("src.ui.dialog.avatarList"),
        sceneModule<GiftListDialog>("src.ui.dialog.giftList"),
        sceneModule<HelpDialog>("src.ui.dialog.help"),
        sceneModule<LoadingDialog>("src.ui.dialog.loading"),
        sceneModule<ProfileDialog>("src.ui.dialog.profile"),
        sceneModule<RatingDialog>("src.ui.dialog.rating"),
        sceneModule<RedeemDialog>("src.ui.dialog.redeem"),
        sceneModule<RenameDialog>("src.ui.dialog.rename"),
        sceneModule<SettingsDialog>("src.ui.dialog.settings"),
        sceneModule<VarmuDialog>("src.ui.dialog.varmu"),
        sceneModule<WaitRivalDialog>("src.ui.dialog.waitRival"),
        sceneModule<WatchMovieDialog>("src.ui.dialog.watchMovie"),
        sceneModule<FakeAdsDialog>("src.ui.dialog.fakeAds"),
        sceneModule<WebViewDialog>("src.ui.dialog.webView"),
    };
}

} // namespace vemdrel
