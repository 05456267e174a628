// The tile that opens the player's profile.
#pragma once

#include "src/ui/home/tile.hpp"

namespace vemdrel {

class TileProfile : public Tile {
public:
    TileProfile();

    void startAnimation() override;
};

} // namespace vemdrel
