/*
 * Offers the bosses of the table it is given, in order, and greets the challenger with one of the
 * entry's lines. The first unbeaten entry is found anew at each tap, so a win counts without any
 * notice to the tile.
 */
#include "src/ui/home/tileCampaignXmas.hpp"

#include "src/ui/dialog/boss.hpp"
#include "src/ui/home/tileCampaign.hpp"

namespace vemdrel {

TileCampaignXmas::TileCampaignXmas(Options options)
    : Tile({.imgPath = "campaign/xmas/tile.jpg",
            .imgScale = 0.22,
            .imgOffset = {20, 0},
            .text = _("聖誕派對"),
            .fontSize = 22,
            .padding = titlePadding()}),
      data(std::move(options.data)) {
    opt.onRelease = guard([this] { openNextBoss(); });
    addSubtitle({.text = "CHRISTMAS PARTY", .spacing = 0.7, .y = 31});
    _LABEL({.text = "\n活動時間:\n12/10~12/31", .fontSize = getFontSize() - 4, .align = Align::left},
           {.parent = append, .x = 7, .y = 42, .anchor = {0, 0}, .alpha = 0.9});
}

// Needs a table with at least one entry, as does the fallback in openNextBoss().
bool TileCampaignXmas::isRunning() const { return !isBeaten(data.back()); }

void TileCampaignXmas::startAnimation() {
    // Each entry starts the slow slide again from the offset given at construction.
    picture->x = 20;
    play(picture, {.time = 30000, .x = 0});
}

void TileCampaignXmas::openNextBoss() const {
    playSound("click");
    storyboard->hideOverlay();
    const auto next = std::ranges::find_if_not(data, isBeaten);
    const bool isOver = next == data.end();
    // The end iterator must not be read, so a finished campaign shows its first boss, locked.
    const Entry& entry = isOver ? data.front() : *next;
    storyboard->showOverlay<BossDialog>({.boss = entry.boss,
                                         .stage = entry.stage,
                                         .desc = isOver ? "\n  活動已結束\n感謝您的參與" : pick(entry.op),
                                         .isShowLight = true,
                                         .isLock = isOver});
}

} // namespace vemdrel
