// One player's half of the pre-match scene: a portrait before a cover picture.
#pragma once

#include "src/match/game.hpp"
#include "src/ui/picture.hpp"

namespace vemdrel {

/// The player's is the upper half, the rival's the lower.
class PlayerPanel : public Group {
public:
    struct Options {
        Side side = Side::user;
    };

    explicit PlayerPanel(const Options& options);

    Ref<Picture> picture;

    /// Scales the picture to cover the half, with its edge against the middle of the screen.
    void setCover(const std::string& path, Dir dir);
    /// Gives the large texture back.
    void clearCover() { cover->setImg(); }

private:
    const Side side;
    Ref<Container> containerCover;
    Ref<Image> cover;
};

} // namespace vemdrel
