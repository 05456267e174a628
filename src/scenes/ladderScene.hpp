// What the stage list and the skill list share: rows that open one after another, and a hint that there are more.
#pragma once

#include "src/scenes/listScene.hpp"
#include "src/ui/_TUTOR.hpp"
#include "src/ui/list/bannerRow.hpp"

namespace vemdrel {

class LadderScene : public ListScene {
protected:
    /// So many locked rows are shown after the open ones.
    static constexpr int kTeasers = 2;

    /// Puts the row below the others. `action` runs for a press, unless the row takes none.
    void addRow(const Ref<BannerRow>& row, Action action);
    /// After the last row.
    void addMoreMarker();
    /// Ends the list after its last visible row, with the marker if any row is hidden.
    void trimToVisibleRows();
    /// For the tutorial, with the list at its top.
    RowSpot firstRowSpot() const;

private:
    std::vector<Ref<BannerRow>> rows;
    Ref<Image> more;
};

} // namespace vemdrel
