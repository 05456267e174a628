#include "src/ui/home/tilePlay.hpp"

namespace vemdrel {
namespace {

void openStageList() {
    playSound("click");
    storyboard->gotoScene("gameList", SceneEffect::slideLeft, 500);
}

} // namespace

TilePlay::TilePlay()
    : Tile({.imgPath = "img/tile/play.jpg",
            .imgScale = 0.55,
            .text = _("挑戰"),
            .fontSize = 48,
            .padding = titlePadding(),
            .isAutoCancel = false,
            .onRelease = openStageList}) {
    // Keeps the lettering clear of the landmarks, which grow into it.
    const Gradient shade{{20, 33, 61, 130}, {20, 33, 61, 0}, Gradient::Direction::right};
    _RECT({.parent = tile, .x = -_W / 4, .w = _W / 2, .h = _H, .gradient = shade, .toBack = true});
    picture->toBack();
    addSubtitle({.text = _("CHALLENGE"),
                 .fontSize = 13,
                 .spacing = _("challenge_letter_spacing", 5),
                 .y = _("subtitle_challenge_y", 64)});
}

/// A tile of one row shows the skyline rather than the globe.
void TilePlay::resize(Vec2 size) {
    Tile::resize(size);
    picture->y = std::max(0.0, 105 - size.y / 2);
}

void TilePlay::startAnimation() {
    stopAnimation();
    set(picture, {.x = 0, .scale = 0.55});
    play(picture, {.time = 30000, .scale = 0.75});
}

} // namespace vemdrel
