/*
 * Stacks banner rows in the scroll view and cuts the list off below the last visible one. Rows
 * must be added first, then the marker, and trimToVisibleRows() comes last because it reads the
 * rows and moves the marker.
 */
#include "src/scenes/ladderScene.hpp"

namespace vemdrel {

void LadderScene::addRow(const Ref<BannerRow>& row, Action action) {
    const double height = row->size().y;
    // A row's y is its centre. With rows 100 high the first sits at 50 and the next at 50 + 100 +
    // 7 = 157, which leaves a gap of 7.
    row->setPosition(_CX, rows.empty() ? height / 2 : rows.back()->y + height + 7);
    rows.push_back(row);

    const auto release = [row = row.get(), action = std::move(action)] {
        row->cover->isVisible = false;
        if (row->isPressable() && !isTutorRunning()) action();
    };
    scrollView->addRow(row,
                       {.touchStart = row->guard([row = row.get()] { row->cover->isVisible = row->isPressable(); }),
                        .touchCancel = [cover = row->cover] { cover->isVisible = false; },
                        .touchEnd = row->guard(release)});
}

void LadderScene::addMoreMarker() {
    more = _IMG("img/ui/more.png", {.parent = scrollView, .x = _CX, .y = 75, .w = 100, .h = 150, .alpha = 0.5});
    // Measured now, or the first waking frame would do it and undo the trimming.
    scrollView->updateScrollAreaSize();
}

// Needs at least one row and the marker. With the last visible row at 371, the marker goes to 511
// and the height is 651, or 511 when the marker is hidden. Call it again whenever the visibility
// of a row changes.
void LadderScene::trimToVisibleRows() {
    double lastY = 0;
    for (const auto& row : rows)
        if (row->isVisible) lastY = row->y;
    set(more, {.y = lastY + 140, .isVisible = !rows.back()->isVisible});
    scrollView->setScrollHeight(lastY + (more->isVisible ? 280 : 140));
}

RowSpot LadderScene::firstRowSpot() const {
    return {.y = _BOTTOM(scrollView->height()) + rows.front()->y, .size = rows.front()->size()};
}

} // namespace vemdrel
