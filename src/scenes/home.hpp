// The hub between matches: a grid of tiles under the status bar.
#pragma once

#include "src/ui/_LAYOUT.hpp"
#include "src/ui/home/tileBank.hpp"
#include "src/ui/home/tileTraining.hpp"

namespace vemdrel {

class TileCampaignXmas;

class Home : public Scene {
public:
    Ref<TileBank> tileBank;
    Ref<TileTraining> tileTraining;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override { _LAYOUT.stopAnimation(); }
    void destroyScene() override { _LAYOUT.cleanup(); }
    void applicationResume() override;
    void androidBack() override;

    /// For the season in which the hub builds that tile.
    void showCampaignXmas(TileCampaignXmas& tileCampaignXmas);

private:
    void showTileLayout();
    void setLayoutLv1();
    void setLayoutLv2();
    void showCampaign() { showCampaignKavo(); }
    void showCampaignKavo();
    /// A running campaign takes the lower half of the play tile's place.
    void shareMiddleRows(Tile& campaign, bool isRunning);

    /// True when there is a tile to unveil, which then goes on by itself.
    bool showUnlockAnimation();
    void showUnlockAnimationLv2();

    TileLayout _LAYOUT;
    Ref<Tile> tilePlay, tileProfile, tileFriends, tileCampaign;
    /// The training tile is on show for the first time.
    bool isShowUnlockAnimation = false;
};

} // namespace vemdrel
