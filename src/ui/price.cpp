/*
 * Places an amount beside its icon and closes up lines of such items.
 */
#include "src/ui/price.hpp"

namespace vemdrel {

Price::Price(const Options& options) {
    if (!options.caption.empty())
        _LABEL({.text = options.caption, .fontSize = options.captionSize},
               {.parent = this, .x = -2, .anchor = {1, 0.5}});
    _IMG(options.icon, {.parent = this, .x = options.iconSize / 2, .wh = options.iconSize});
    amount = _BITMAP_LABEL({.fontSize = options.fontSize},
                           {.parent = this, .x = options.iconSize + options.gap, .anchor = {0, 0.5}});
}

double lineUp(Group& line, double gap) {
    double next = 0;
    for (const auto& item : line.children()) {
        if (!item->isVisible) continue;
        // Works from the visible edge, whatever the anchor: with `next` at 30 and an edge at -5,
        // the item moves by 35.
        item->x += next - item->boundsInParent().xMin;
        next += item->boundsInParent().width() + gap;
    }
    // Drops the gap after the last item, and gives 0 when nothing is visible.
    return std::max(next - gap, 0.0);
}

} // namespace vemdrel
