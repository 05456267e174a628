// The seasonal campaign's tile. Out of season the hub does not build it, and the game ships no table for it.
#pragma once

#include "src/data/campaign.hpp"
#include "src/ui/home/tile.hpp"

namespace vemdrel {

class TileCampaignXmas : public Tile {
public:
    struct Entry : CampaignEntry {
        /// The boss greets its challenger with one of these.
        std::vector<std::string> op;
    };

    struct Options {
        /// In the order of challenge.
        std::vector<Entry> data;
    };

    explicit TileCampaignXmas(Options options);

    /// Until the last boss is beaten, whatever the date.
    bool isRunning() const;
    void startAnimation() override;

private:
    void openNextBoss() const;

    std::vector<Entry> data;
};

} // namespace vemdrel
