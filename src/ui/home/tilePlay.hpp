// The tile that leads to the stage list.
#pragma once

#include "src/ui/home/tile.hpp"

namespace vemdrel {

class TilePlay : public Tile {
public:
    TilePlay();

    void startAnimation() override;

private:
    void resize(Vec2 size) override;
};

} // namespace vemdrel
