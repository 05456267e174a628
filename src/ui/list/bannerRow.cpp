/*
 * Stacks a list row from a banner, two shades for the lettering, a shadow and a hidden cover. A
 * row starts locked, and setLocked() switches the flag and the grey picture together. The veil is
 * separate: addVeil() creates it, and setLocked() does not touch it.
 */
#include "src/ui/list/bannerRow.hpp"

#include "engine/filters.hpp"

namespace vemdrel {

BannerRow::BannerRow(const std::string& picture, double height) {
    const double width = _W - 20;
    frame = _CONTAINER({.parent = this, .w = width, .h = height});
    banner = _IMG(picture, {.parent = frame});
    // The lettering stands at the left and along the foot, and must read at whatever hour the picture shows.
    const auto shade = [](double opacity, Gradient::Direction direction) {
        // Both ends share one colour and differ only in opacity.
        return Gradient{{10, 16, 32, opacity}, {10, 16, 32, 0}, direction};
    };
    _RECT({.parent = frame,
           .x = left(width / 3),
           .w = width * 2 / 3,
           .h = height,
           .gradient = shade(130, Gradient::Direction::right)});
    // Positions are centres: at a height of 80 this spans 0 to 40, the lower half.
    _RECT({.parent = frame,
           .y = height / 4,
           .w = width,
           .h = height / 2,
           .gradient = shade(190, Gradient::Direction::up)});
    _IMG("img/ui/shadow_1.png", {.parent = this, .w = width + 4, .h = height + 4, .alpha = 0.9});
    cover = _RECT({.parent = this, .w = width, .h = height, .blendMode = BlendMode::add, .isVisible = false});
    setLocked(true);
}

void BannerRow::setLocked(bool isLocked) {
    isLock = isLocked;
    banner->effect = {isLocked ? kGrayscaleFilter : ""};
}

void BannerRow::addVeil(Vec2 padlock) {
    lock = _GROUP({.parent = this});
    _RECT({.parent = lock, .w = size().x + 4, .h = size().y + 4, .bg = {0, 0, 0, 180}});
    _IMG("img/ui/lock.png", {.parent = lock, .x = padlock.x, .y = padlock.y, .wh = 32});
}

// Call addVeil() first, since the text becomes a child of the group made there.
Ref<Text> BannerRow::addVeilText(const std::string& text, const std::string& font, Vec2 place) {
    return _LABEL({.text = text, .font = font, .fontSize = 13}, {.parent = lock, .x = place.x, .y = place.y});
}

} // namespace vemdrel
