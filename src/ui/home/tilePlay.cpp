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
    addSubtitle({.text = _("CHALLENGE"),
                 .fontSize = 13,
                 .spacing = _("challenge_letter_spacing", 5),
                 .y = _("subtitle_challenge_y", 64)});
}

/// A tile of one row shows the skyline rather than the globe, whose towers would run into the subtitle.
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
