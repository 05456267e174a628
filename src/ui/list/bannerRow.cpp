#include "src/ui/list/bannerRow.hpp"

#include "engine/filters.hpp"

namespace vemdrel {

BannerRow::BannerRow(const std::string& picture, double height) {
    const double width = _W - 20;
    frame = _CONTAINER({.parent = this, .w = width, .h = height});
    banner = _IMG(picture, {.parent = frame, .scale = 0.8});
    // The lettering stands on the left, whatever hour of the day the picture shows.
    _RECT({.parent = frame,
           .x = left(0),
           .w = width * 0.6,
           .h = height,
           .anchor = {0, 0.5},
           .gradient = Gradient{{10, 16, 32, 120}, {10, 16, 32, 0}, Gradient::Direction::right}});
    _IMG("img/ui/shadow_1.png", {.parent = this, .w = width + 4, .h = height + 4, .alpha = 0.9});
    cover = _RECT({.parent = this, .w = width, .h = height, .blendMode = BlendMode::add, .isVisible = false});
    setLocked(true);
}

void BannerRow::setLocked(bool isLocked) {
    isLock = isLocked;
    banner->effect = {isLocked ? kGrayscaleFilter : ""};
}

void BannerRow::addVeil() {
    lock = _GROUP({.parent = this});
    _RECT({.parent = lock, .w = size().x + 4, .h = size().y + 4, .bg = {0, 0, 0, 180}});
    _IMG("img/ui/lock.png", {.parent = lock, .y = -12, .wh = 32});
}

Ref<Text> BannerRow::addVeilText(const std::string& text, const std::string& font) {
    return _LABEL({.text = text, .font = font, .fontSize = 13}, {.parent = lock, .y = 14});
}

} // namespace vemdrel
