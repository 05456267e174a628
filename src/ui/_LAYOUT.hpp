// Keeps a scene's tiles in order, so that their idle animations start and stop with one call.
#pragma once

#include "src/ui/home/tile.hpp"

namespace vemdrel {

class TileLayout {
public:
    /// Builds a tile in the scene, after those already there.
    template <std::derived_from<Tile> T>
    Ref<T> load(Group& scene) {
        auto tile = _UI<T>({.parent = &scene});
        container.push_back(tile);
        return tile;
    }

    void startAnimation() const {
        for (const auto& tile : container) tile->startAnimation();
    }
    void stopAnimation() const {
        for (const auto& tile : container) tile->stopAnimation();
    }
    /// The tiles themselves stay in their scene, and go with it.
    void cleanup() { container.clear(); }

private:
    std::vector<Ref<Tile>> container;
};

} // namespace vemdrel
