/*
 * Leads to the friends scene and, while the hub is shown, lets the picture sink slowly under a
 * water filter. startAnimation() puts on both the filter and the tween.
 */
#include "src/ui/home/tileFriends.hpp"

#include "src/ui/_EFFECT.hpp"

namespace vemdrel {
namespace {

void openFriends() {
    playSound("click");
    storyboard->gotoScene("friends", SceneEffect::slideLeft, 500);
}

} // namespace

TileFriends::TileFriends()
    : Tile({.imgPath = "img/tile/friends.jpg",
            .imgScale = 0.5,
            .imgOffset = {20, -50},
            .text = _("好友"),
            .fontSize = titleSize(),
            .padding = titlePadding(),
            .isAutoCancel = false,
            .onRelease = openFriends}) {
    addSubtitle({.text = _("FRIENDS"), .spacing = _("friends_letter_spacing", 2.4)});
}

void TileFriends::startAnimation() {
    picture->setPosition(-3, 0);
    picture->effect = {kWaterFilter};
    play(picture, {.time = 20000, .y = 20});
}

void TileFriends::stopAnimation() {
    // The base cancels the tween; the filter is this class's own and must be taken off here.
    Tile::stopAnimation();
    picture->effect = {};
}

} // namespace vemdrel
