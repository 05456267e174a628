/*
 * Lays out the tiles of the home screen and runs what is due on arrival. The layout is set before
 * the scene enters and also decides isShowUnlockAnimation, which enterScene reads later. On entry
 * an unfinished match is settled and reported first; after that at most one of the unlock
 * animation, the bank tutorial and the thanks for a rating comes up. The middle rows belong to the
 * play tile, which gives one of them up while a campaign is running.
 */
#include "src/scenes/home.hpp"

#include "src/_APP/_APP.hpp"
#include "src/match/_GM.hpp"
#include "src/player/_USER.hpp"
#include "src/player/support.hpp"
#include "src/services/_GS.hpp"
#include "src/ui/_TUTOR.hpp"
#include "src/ui/dialog/collect.hpp"
#include "src/ui/dialog/confirm.hpp"
#include "src/ui/dialog/nonFinishGame.hpp"
#include "src/ui/home/tileCampaign.hpp"
#include "src/ui/home/tileCampaignXmas.hpp"
#include "src/ui/home/tileFriends.hpp"
#include "src/ui/home/tilePlay.hpp"
#include "src/ui/home/tileProfile.hpp"
#include "src/ui/statusBar.hpp"

namespace vemdrel {
namespace {

enum class Column { left = -1, both = 0, right = 1 };

/// A place in the grid of four rows, counted from 1.
struct Place {
    int row = 1;
    Column column = Column::both;
    int rows = 1;
};

void applyTileLayout(Tile& tile, const Place& place) {
    constexpr double kStatusBand = 30, kRowGap = 6, kColumnGap = 5;
    // Four rows share the height below the status band. On a screen 480 high the pitch is 112.5,
    // so a tile of one row is 106.5 high and a tile of two rows 219, having taken in the gap
    // between them.
    const double rowPitch = (_H - kStatusBand) / 4;
    // On a screen 320 wide a column is 150 and a tile across both is 305. The column's own value,
    // -1, 0 or 1, times 78 gives the tile's centre.
    const double columnWidth = (_W - 4 * kColumnGap) / 2;
    const double height = place.rows * rowPitch - kRowGap;
    set(&tile, {.x = static_cast<int>(place.column) * (_W / 4 - 2),
                .y = _TOP(kStatusBand + (place.row - 1) * rowPitch + height / 2),
                .w = place.column == Column::both ? 2 * columnWidth + kColumnGap : columnWidth,
                .h = height,
                .isVisible = true});
}

// Measured from the tile as it stands, so its layout must have been applied before.
TileSpot spotOn(const Tile& tile) {
    return {.center = {tile.x, tile.y},
            .size = {tile.width(), tile.height()},
            .faceSize = tile.tile->localBounds().size(),
            .onRelease = tile.opt.onRelease};
}

/// A match that the app was closed in counts as lost. False when there was none.
bool settleUnfinishedMatch() {
    if (!_GM->detectNonFinishedGame()) return false;
    // The logged match becomes the current one before its result is worked out. The result must
    // outlast finishGame, because reportSettlement reads it afterwards.
    _GM->game = _GM->logData;
    _GM->getGameResult(true);
    _GM->finishGame();
    return true;
}

void reportSettlement() {
    const auto dialog = storyboard->showOverlay<NonFinishGameDialog>({.title = _("上次未完成比賽的結果"),
                                                                      .desc = _("判定:") + _GM->result.gamrResultTitle,
                                                                      .gold = _GM->result.gameGoldDiff});
    _WAIT([&] { return dialog && dialog->isShow; });
}

void thankForRating(double iconSize) {
    // Offered only on Android, outside zh_tw, and while the rating is still at asked. payRatingGem
    // moves it to thanked, which ends the offers.
    if (_OS() != Os::android || _APP->language == "zh_tw" || _USER->rating != Rating::asked) return;
    const auto payGem = [](Dialog& card) {
        payRatingGem();
        card.hide();
    };
    storyboard->showOverlay<CollectDialog>({.title = _("感謝您的支持"),
                                            .desc = _("獲得寶石 1 粒"),
                                            .icon = "img/icon/gem.png",
                                            .iconWH = iconSize,
                                            .number = 1,
                                            .showLight = true,
                                            .onYes = payGem});
}

} // namespace

void Home::createScene() {
    loadMusic("main", "sound/main.mp3");
    loadMusic("kavo", "campaign/kavo/kavo.mp3");
    loadSound("click", "sound/click.mp3");
    loadSound("start", "sound/start.mp3");

    // The scene that is leaving must not show between the tiles.
    _RECT({.w = _W, .h = _H, .bg = "#000"});
    tilePlay = _LAYOUT.load<TilePlay>(*this);
    tileBank = _LAYOUT.load<TileBank>(*this);
    tileProfile = _LAYOUT.load<TileProfile>(*this);
    tileFriends = _LAYOUT.load<TileFriends>(*this);
    tileTraining = _LAYOUT.load<TileTraining>(*this);
    tileCampaign = _LAYOUT.load<TileCampaign>(*this);
}

void Home::willEnterScene() {
    _STATUSBAR->show();
    playMusic("main", {.volume = 0.7, .fadein = 1000});
    // Places the tiles and sets their visibility before the steps below work on them.
    showTileLayout();
    tileTraining->checkNew();
    for (const Ref<Tile>& tile : {tilePlay, tileFriends, Ref<Tile>(tileTraining)}) tile->setHightLight(false);
    _LAYOUT.startAnimation();
    _GS->unlockAchievement(Achievement::play_1, _USER->play);
}

void Home::enterScene() {
    lockScreen();
    _WAIT(500);
    // Comes before the settlement, which puts a match and its result back into _GM for the report.
    _GM->reset();
    const bool isSettled = settleUnfinishedMatch();
    // Unlocked before the report, whose dialog the player has to be able to answer.
    unlockScreen();
    if (isSettled) reportSettlement();

    // The animation goes on in callbacks after this returns, so the bank tutorial and the thanks
    // are left for a later visit.
    if (showUnlockAnimation()) return;
    if (_USER->tutor[2] == 0)
        tutorBank(spotOn(*tileBank));
    else
        thankForRating(64);
}

// Coming back from the store page resumes the app without entering the scene again, so the offer
// is checked here too.
void Home::applicationResume() { thankForRating(56); }

void Home::androidBack() {
    if (isTutorRunning()) return;
    storyboard->showOverlay<ConfirmDialog>(
        {.title = _("離開遊戲？"), .desc = _("請記得回來蒐集金幣！"), .isAutoCancel = true, .onYes = [](Dialog&) {
             phone->device.requestExit();
         }});
}

void Home::showTileLayout() {
    const bool hasSkills = _USER->lv >= _APP->lv.training;
    // The animation is due on each visit with the skills open, for as long as tutor[4] is 0.
    isShowUnlockAnimation = hasSkills && _USER->tutor[4] == 0;
    applyTileLayout(*tileProfile, {1, Column::left});
    applyTileLayout(*tileFriends, {1, Column::right});
    hasSkills ? setLayoutLv2() : setLayoutLv1();
    showCampaign();
}

void Home::setLayoutLv1() {
    // Without the skills the bank has the whole bottom row.
    applyTileLayout(*tileBank, {4});
    tileTraining->isVisible = false;
}

void Home::setLayoutLv2() {
    applyTileLayout(*tileBank, {4, Column::left});
    applyTileLayout(*tileTraining, {4, Column::right});
}

void Home::showCampaignKavo() { shareMiddleRows(*tileCampaign, TileCampaign::isRunning()); }

void Home::showCampaignXmas(TileCampaignXmas& tileCampaignXmas) {
    shareMiddleRows(tileCampaignXmas, tileCampaignXmas.isRunning());
}

void Home::shareMiddleRows(Tile& campaign, bool isRunning) {
    // The play tile covers rows 2 and 3, or only row 2 when a campaign takes the third.
    applyTileLayout(*tilePlay, {.row = 2, .rows = isRunning ? 1 : 2});
    applyTileLayout(campaign, {3});
    // Must follow applyTileLayout, which makes a tile visible; the other way round, an idle
    // campaign would lie over the lower half of the play tile.
    campaign.isVisible = isRunning;
}

bool Home::showUnlockAnimation() {
    if (isShowUnlockAnimation) showUnlockAnimationLv2();
    return isShowUnlockAnimation;
}

void Home::showUnlockAnimationLv2() {
    // The lock holds through the flash, the save and the tutorial, and is released at the
    // tutorial's end, inside the inner task.
    lockScreen();
    tileTraining->flash(hold([this] {
        saveUser(true);
        // The flash ends in a callback, and the tutorial that follows gets a task of its own.
        _SYNC(hold([this] {
            tutorTraining(spotOn(*tileTraining));
            unlockScreen();
        }));
    }));
}

} // namespace vemdrel
