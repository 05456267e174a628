/*
 * Builds a tile-like button from layered parts and switches its look when pressed or when it calls
 * for attention. The constructor creates the parts once, and `resize` then lays them out around
 * the button's centre, so it relies on all of them existing. `look` keeps the options for later
 * colour changes.
 */
#include "src/ui/_METRO_BUTTON.hpp"

#include "lib/kelvoEx/timing.hpp"

namespace vemdrel {
namespace {

constexpr Color kGlow = Color().withAlpha(0.4);

} // namespace

// The base is initialised before `look`, so the callbacks are copied out before `options` is moved
// from.
MetroButton::MetroButton(Options options)
    : BaseButton({.clickDelay = std::nullopt,
                  .isAutoCancel = options.isAutoCancel,
                  .isScrollEnabled = options.isScrollEnabled,
                  .cancelEdge = options.cancelEdge,
                  .onPress = options.onPress,
                  .onCancel = options.onCancel,
                  .onRelease = options.onRelease}),
      look(std::move(options)) {
    tile = _CONTAINER({.parent = this});
    picture = _IMG(look.imgPath, {.parent = tile,
                                  .x = look.imgOffset.x,
                                  .y = look.imgOffset.y,
                                  .anchor = look.imgAnchor,
                                  .scale = look.imgScale});
    // Hidden until the button is highlighted, yet still hit-testable, so it can catch touches
    // across the whole tile.
    cover =
        _RECT({.parent = tile, .bg = kGlow, .blendMode = BlendMode::add, .isVisible = false, .isHitTestable = true});
    shadow = _IMG("img/ui/shadow_1.png", {.parent = this, .alpha = look.alphaShadow});
    alert = _RECT({.parent = this, .alpha = 0, .bg = kGlow, .blendMode = BlendMode::add});
    title = _LABEL(
        {.text = look.text, .font = look.font, .fontSize = look.fontSize, .color = look.color, .align = Align::left},
        {.parent = this, .anchor = {0, 0}});
    append = _GROUP({.parent = this});
    MetroButton::resize({look.width, look.height});
    // Placed once: a later size shows more or less of the picture, which stays where it is.
    if (look.imgAnchor.y == 0) picture->y = -look.height / 2 + 5;
}

// A size of 200 by 100 gives the corner (-100, -50); with a padding of (10, 8) the title lands at
// (-90, -42).
void MetroButton::resize(Vec2 size) {
    const Vec2 corner = size * -0.5;
    for (const auto& part : Children{tile, cover, alert}) set(part, {.w = size.x, .h = size.y});
    set(shadow, {.w = size.x + 4, .h = size.y + 4});
    title->setPosition(corner.x + look.padding.x, corner.y + look.padding.y);
    append->setPosition(corner.x, corner.y);
}

void MetroButton::setColor(Color color) {
    title->setColor(color);
    append->setColor(color);
}

void MetroButton::setHightLight(bool isOn) {
    cover->isVisible = isOn;
    shadow->isVisible = !isOn;
    setColor(isOn ? look.colorPress : look.color);
}

void MetroButton::showAlert() {
    // Ends any earlier pulse first, so repeated calls do not stack loops.
    hideAlert();
    // Brightening for 500 and dimming for the next 500 exactly fill the period of 1000.
    pulses = loop(1000, guard([this] {
                      play(alert, {.time = 500, .easing = outQuad, .alpha = 1});
                      play(alert, {.delay = 500, .time = 500, .easing = inQuad, .alpha = 0});
                  }));
}

} // namespace vemdrel
