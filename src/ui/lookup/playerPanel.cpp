/*
 * Builds one half of the scene from back to front: cover, shading, portrait. `setCover` can be
 * called for each new player, as it derives scale and position from the picture just loaded.
 */
#include "src/ui/lookup/playerPanel.hpp"

namespace vemdrel {

PlayerPanel::PlayerPanel(const Options& options) : side(options.side) {
    const std::string shading = "img/ui/shadow_1_240.png";
    if (side == Side::user) {
        containerCover = _CONTAINER({.parent = this, .w = _W, .h = _CY});
        _IMG("img/ui/shadow_1_10.png", {.parent = this, .y = _CY / 2 + 5, .w = _W, .h = 10});
        _IMG(shading, {.parent = this, .w = _W, .h = _CY, .alpha = 0.5});
    } else {
        // Taller than its half, since the scene jolts upwards when it lands.
        containerCover = _CONTAINER({.parent = this, .y = 6, .w = _W, .h = _CY + 12});
        _IMG(shading, {.parent = this, .y = 10, .w = _W, .h = _CY + 20, .yScale = -1, .alpha = 0.5});
        _RECT({.parent = this,
               .y = -_H / 4 + 1,
               .w = _W,
               .h = 1,
               .bg = {255, 255, 255, 10},
               .blendMode = BlendMode::add});
    }
    cover = _IMG({}, {.parent = containerCover});
    picture = _UI<Picture>({.parent = this, .y = -10});
}

void PlayerPanel::setCover(const std::string& path, Dir dir) {
    // When the stock cover fails too, the old scale and position stay.
    if (!cover->setImg(path, dir) && !cover->setImg("img/cover/1.jpg")) return;
    const double scale = std::max(_W / cover->width(), (_CY + 4) / cover->height());
    // Half of what sticks out in height. A cover scaled to 300 in a container of 240 gives 30: the
    // user's moves up by that, so the lower edges meet, and the rival's moves down.
    const double overhang = (cover->height() * scale - containerCover->height()) / 2;
    set(cover, {.y = side == Side::user ? -overhang : overhang, .scale = scale});
}

} // namespace vemdrel
