#include "src/ui/home/tile.hpp"

namespace vemdrel {

void Tile::flash(Action onComplete) {
    const auto light =
        _RECT({.parent = this, .w = tile->width(), .h = tile->height(), .alpha = 0.5, .blendMode = BlendMode::add});
    play(light, {{.time = 500, .alpha = 1}, {.time = 1000, .alpha = 0}}, [light, onComplete = std::move(onComplete)] {
        light->removeSelf();
        onComplete();
    });
}

void Tile::addSubtitle(const Subtitle& subtitle) {
    _BITMAP_LABEL({.text = subtitle.text, .font = "droid", .fontSize = subtitle.fontSize, .spacing = subtitle.spacing},
                  {.parent = append, .x = 7, .y = subtitle.y, .anchor = {0, 0}, .alpha = 0.8});
}

} // namespace vemdrel
