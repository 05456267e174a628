/*
 * Offers the sponsor's bosses one at a time. A tap looks through the campaign table for the first
 * entry that isBeaten() refuses and opens its boss dialog, or a locked panel once none is left. No
 * progress is stored here: it follows from the win counts of the stages. isRunning() is static, so
 * it can be asked before a tile exists.
 */
#include "src/ui/home/tileCampaign.hpp"

#include "platform/clock.hpp"
#include "src/player/_USER.hpp"
#include "src/ui/dialog/boss.hpp"

namespace vemdrel {
namespace {

// Year, month and day form one number, so plain comparison follows the calendar. Both ends are
// included.
constexpr int kFirstDay = 2016'08'04, kLastDay = 2016'08'31;
constexpr const char* kSponsorPink = "#FD0A81";

const CampaignEntry& lastEntry() { return _CAMPAIGN->data[_CAMPAIGN->data.size()]; }

BossDialog::Params challenge(const CampaignEntry& entry) {
    return {.boss = entry.boss,
            .stage = entry.stage,
            .descColor = kSponsorPink,
            .iconWH = 0,
            .img = "campaign/kavo/boss_title.png",
            .imgScale = 0.3,
            .imgOffset = {60, -45},
            .isKeepNormalColor = true};
}

BossDialog::Params closedPanel() {
    return {.boss = lastEntry().boss,
            .stage = lastEntry().stage,
            .desc = "今日活動已結束\n歡迎周一至周五上午\n7點~13點\n挑戰免費限量 Dorvel",
            .isShowLight = true,
            .isLock = true};
}

void openNextBoss() {
    playSound("click");
    storyboard->hideOverlay();
    const auto next = std::ranges::find_if_not(_CAMPAIGN->data, isBeaten);
    BossDialog::Params params = next == _CAMPAIGN->data.end() ? closedPanel() : challenge(*next);
    // Set after the choice, so that the challenge and the closed panel share the same music.
    params.music = {"kavo", {.volume = 0.5, .fadein = 1000}};
    storyboard->showOverlay<BossDialog>(std::move(params));
}

} // namespace

// With a goal of 3, two wins leave the boss open and the third beats it.
bool isBeaten(const CampaignEntry& entry) { return getGameStat(entry.stage, Stat::win) >= entry.boss.goal; }

TileCampaign::TileCampaign()
    : Tile({.imgPath = "campaign/kavo/tile.jpg",
            .imgScale = 0.41,
            .imgAnchor = {0.5, 0},
            .fontSize = 22,
            .padding = titlePadding(),
            .color = kSponsorPink,
            .alphaShadow = 0.3,
            .onRelease = openNextBoss}) {
    // Shows as a stripe in the gap above the picture.
    _RECT({.parent = tile, .w = _W, .h = _H, .bg = kSponsorPink, .toBack = true});
    _IMG("campaign/kavo/tile_title.png", {.parent = append, .x = 10, .y = 17, .anchor = {0, 0}, .scale = 0.4});
    period = _LABEL({.text = "活動時間 ~ 8/31", .fontSize = getFontSize() - 4, .color = kSponsorPink},
                    {.parent = append, .x = 12, .anchor = {0, 1}, .alpha = 0.9});
}

bool TileCampaign::isRunning() {
    const int today = phone->clock.localDate();
    return i18n->getLanguage() == "zh_tw" && !isBeaten(lastEntry()) && today >= kFirstDay && today <= kLastDay;
}

void TileCampaign::resize(Vec2 size) {
    Tile::resize(size);
    // The label hangs from its bottom-left corner, so its foot stays 8 above the tile's lower
    // edge.
    period->y = size.y - 8;
}

} // namespace vemdrel
