/*
 * Switches between two pictures and two caption colours with the press, and can grow while held
 * down. It replaces press, cancel and release of the base class, whose touch handling still
 * decides when they run, so clickDelay and isAutoCancel have no effect here. Both press and cancel
 * change the look through showLook.
 */
#include "lib/ui/_IMG_BUTTON.hpp"

#include "lib/kelvoEx/timing.hpp"

namespace vemdrel {

// Places the list does not reach keep their defaults: a single colour changes only normal, and
// entries after the third are not read.
ImageButton::Captions::Captions(std::initializer_list<Color> list) {
    const auto take = [&list](std::size_t place, Color& look) {
        if (place < list.size()) look = list.begin()[place].over(look);
    };
    take(0, colors.normal);
    take(1, colors.pressed);
    take(2, colors.disabled);
}

ImageButton::ImageButton(const Options& options)
    : BaseButton({.isScrollEnabled = options.isScrollEnabled,
                  .cancelEdge = options.cancelEdge,
                  .onPress = options.onPress,
                  .onCancel = options.onCancel,
                  .onRelease = options.onRelease}),
      captionColors(options.color.colors), zoom(options.zoom) {
    const auto picture = [&](const std::string& path, Color tint) {
        return _IMG(path, {.parent = this, .w = options.width, .h = options.height, .bg = tint, .isVisible = false});
    };
    imgDisable = picture(options.path.disabled, options.fillColor.disabled);
    imgOver = picture(options.path.pressed, options.fillColor.pressed);
    imgDefault = picture(options.path.normal, options.fillColor.normal);
    label = _SHADOW_LABEL({.text = options.text,
                           .font = options.font,
                           .fontSize = options.fontSize,
                           .maxWidth = options.width - 24,
                           .shadowColor = options.shadowColor},
                          {.parent = this});
    if (const auto edge = options.focusEdge) {
        _RECT({.parent = this,
               .w = options.width + edge->x,
               .h = options.height + edge->y,
               .isVisible = false,
               .isHitTestable = true});
        // What the invisible rectangle adds is taken off the stray allowance, down to zero: 30
        // with an edge of 20 leaves 10.
        opt.cancelEdge = {std::max(opt.cancelEdge.x - edge->x, 0.0), std::max(opt.cancelEdge.y - edge->y, 0.0)};
    }
    showLook(false);
}

void ImageButton::setColors(const States<Color>& colors) {
    captionColors = colors;
    label->setColor(colors.normal);
}

void ImageButton::trigger(double ms) {
    if (!isPressed()) press();
    if (ms <= 0) return release();
    // Nothing is locked during the wait, so the press may have ended before the time is up.
    delay(ms, guard([this] {
              if (isPressed()) release();
          }));
}

void ImageButton::press() {
    setPressed(true);
    showLook(true);
    if (zoom)
        zooming = play(this, {.time = 100, .easing = outSine, .scale = zoom});
    else if (opt.onPress)
        opt.onPress();
}

void ImageButton::cancel() {
    setPressed(false);
    showLook(false);
    // The growth has to stop first, or two tweens would pull at the scale together.
    zooming.cancel();
    if (zoom)
        play(this, {.time = 100, .easing = outQuad, .scale = 1, .onComplete = opt.onCancel});
    else if (opt.onCancel)
        opt.onCancel();
}

void ImageButton::release() {
    // With zoom set, onRelease therefore runs before onCancel, which waits 100 ms for the
    // shrinking to end.
    cancel();
    if (opt.onRelease) opt.onRelease();
}

void ImageButton::showLook(bool isDown) {
    imgOver->isVisible = isDown;
    imgDefault->isVisible = !isDown;
    label->setColor(isDown ? captionColors.pressed : captionColors.normal);
}

} // namespace vemdrel
