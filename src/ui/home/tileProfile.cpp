/*
 * Opens the profile as an overlay, after closing whichever one is up, and drifts the picture
 * slowly upwards.
 */
#include "src/ui/home/tileProfile.hpp"

namespace vemdrel {
namespace {

void openProfile() {
    playSound("click");
    storyboard->hideOverlay();
    storyboard->showOverlay("ui.dialog.profile");
}

} // namespace

TileProfile::TileProfile()
    : Tile({.imgPath = "img/tile/profile.jpg",
            .imgScale = 0.5,
            .imgOffset = {0, -50},
            .text = _("履歷"),
            .fontSize = titleSize(),
            .padding = titlePadding(),
            .onRelease = openProfile}) {
    addSubtitle({.text = _("PROFILE"), .spacing = _("profile_letter_spacing", 2.5)});
}

void TileProfile::startAnimation() {
    // A drift left from the last entry would otherwise go on moving the picture after its reset.
    stopAnimation();
    picture->y = 0;
    play(picture, {.time = 20000, .y = -20});
}

} // namespace vemdrel
