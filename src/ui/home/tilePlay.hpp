// The tile that leads to the stage list.
#pragma once

#include "src/ui/home/tile.hpp"

namespace vemdrel {

class TilePlay : public Tile {
public:
    TilePlay();

    void startAnimation() override;
};

} // namespace vemdrel
