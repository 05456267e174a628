// The sponsor campaign: three stages with their bosses, played in order.
#pragma once

#include "src/data/_BOSS.hpp"
#include "src/data/_STAGE.hpp"

namespace vemdrel {

struct CampaignEntry {
    Boss boss;
    Stage stage;
};

struct CampaignTable {
    CampaignTable();

    /// From 1.
    Numbered<CampaignEntry> data;
};

inline constinit Service<CampaignTable> _CAMPAIGN;

} // namespace vemdrel
