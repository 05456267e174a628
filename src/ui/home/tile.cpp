/*
 * Gives tiles a flash of their own size and a faint subtitle.
 */
#include "src/ui/home/tile.hpp"

#include "src/ui/flash.hpp"

namespace vemdrel {

// The qualified name is needed, since this method hides the free function.
void Tile::flash(Action onComplete) { vemdrel::flash(*this, tile->localBounds().size(), std::move(onComplete)); }

void Tile::addSubtitle(const Subtitle& subtitle) {
    _BITMAP_LABEL({.text = subtitle.text, .font = "droid", .fontSize = subtitle.fontSize, .spacing = subtitle.spacing},
                  {.parent = append, .x = 7, .y = subtitle.y, .anchor = {0, 0}, .alpha = 0.8});
}

} // namespace vemdrel
