// The tile that leads to the friends list.
#pragma once

#include "src/ui/home/tile.hpp"

namespace vemdrel {

class TileFriends : public Tile {
public:
    TileFriends();

    void startAnimation() override;
    void stopAnimation() override;
};

} // namespace vemdrel
