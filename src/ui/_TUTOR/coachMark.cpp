/*
 * Draws the tutorial's coach marks and provides the wait for a tap that its steps block on. A step
 * places the hole, arrow and caption, makes an object tappable, and then calls `waitForTap`; the
 * release handler and the wait share `isTapped`.
 */
#include "src/ui/_TUTOR/coachMark.hpp"

#include "lib/kelvoEx.hpp"

namespace vemdrel {
namespace {

/// The width of the hole in the mask's picture.
constexpr double kHole = 200;

} // namespace

CoachMark::CoachMark() {
    // Twice the screen, so that it still covers a scene that is zoomed and moved.
    dim = _RECT({.parent = this, .w = 2 * _W, .h = 2 * _H, .alpha = 0, .bg = "#000", .noTouch = true});
    arrow = _IMG("img/ui/arrow.png", {.parent = this, .scale = 0.3, .alpha = 0});
    caption = _LABEL({.font = secondFont(), .fontSize = secondFontSize() + 3, .width = _W - 40},
                     {.parent = this, .anchor = {0.5, 0}, .alpha = 0});
}

void CoachMark::spotlight(Vec2 center, Vec2 size) {
    // The scale is the wanted size over the hole's own width: a size of 100 gives 100 / 200 = 0.5.
    dim->mask = {loadImage("img/ui/circlemask.png"), center.x, center.y, size.x / kHole, size.y / kHole};
}

void CoachMark::pointFrom(Vec2 place, double xScale, double rotation) {
    set(arrow, {.x = place.x, .y = place.y, .xScale = xScale, .rotation = rotation, .isVisible = true});
}

void CoachMark::say(const std::string& text, Vec2 top) {
    caption->setText(text);
    caption->setPosition(top.x, std::max(std::min(top.y, _BOTTOM(caption->height())), _TOP(10)));
}

void CoachMark::takeTapsOn(Borrowed<DisplayObject> object, Action onTap) {
    set(object, {.isHitTestable = true, .onRelease = guard([this, onTap = std::move(onTap)] {
                                            // Only the first release runs `onTap`; more are
                                            // ignored until `waitForTap` clears the flag.
                                            if (!std::exchange(isTapped, true) && onTap) onTap();
                                        })});
}

void CoachMark::waitForTap() {
    _WAIT([this] { return !isTapped; });
    // Cleared after the wait, so one mark can serve several waits in turn.
    isTapped = false;
}

} // namespace vemdrel
