// The sponsor's tile: three bosses, challenged one after another.
#pragma once

#include "src/data/campaign.hpp"
#include "src/ui/home/tile.hpp"

namespace vemdrel {

/// The player has the wins that its boss demands.
bool isBeaten(const CampaignEntry& entry);

class TileCampaign : public Tile {
public:
    TileCampaign();

    /// For readers of Traditional Chinese, during the campaign's month, until its last boss is beaten.
    static bool isRunning();

private:
    void resize(Vec2 size) override;

    Ref<Text> period;
};

} // namespace vemdrel
