/*
 * Moves a picture and its dark copy together. prepare() has to come first, as it loads the picture
 * and parks both parts out of sight; slideIn() and slideOut() then start from there.
 */
#include "src/ui/dialog/figure.hpp"

#include "lib/kelvoEx.hpp"

namespace vemdrel {

// The shadow is made first and so lies under the body.
Figure::Figure() : shadow(_IMG({}, {.parent = this, .alpha = 0.1, .bg = "#000"})), body(_IMG({}, {.parent = this})) {}

void Figure::prepare(const std::string& path, double scale, double y, double shadowDrop) {
    for (const auto& part : {shadow, body}) {
        // A slide left over from the last show would otherwise pull the part away from its parking
        // place.
        engine->tweens.cancel(part);
        part->setImg(path);
        part->setScale(scale / 2);
    }
    // hiddenX() measures the body, so the picture and scale must be set by now.
    body->setPosition(hiddenX(), y);
    shadow->setPosition(hiddenX(), y + shadowDrop);
}

void Figure::slideIn(double inset) {
    play(body, {.time = 700, .easing = outExpo, .x = _LEFT(inset)});
    // Slower and 10 further in than the body, which makes the shadow lag and then peep out.
    play(shadow, {.time = 1000, .easing = outExpo, .x = _LEFT(inset + 10)});
}

void Figure::slideTo(double x, double time, Easing easing) {
    for (const auto& part : {shadow, body}) {
        engine->tweens.cancel(part);
        play(part, {.time = time, .easing = easing, .x = x});
    }
}

// The middle waits a full width outside: a picture 200 wide has its right side 100 beyond the
// edge.
double Figure::hiddenX() const { return _LEFT() - portraitWidth(); }

} // namespace vemdrel
