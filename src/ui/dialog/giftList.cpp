/*
 * Rebuilds the list of gifts from _USER->gift whenever the dialog is about to show, or shows a
 * note in its place when there are none. A press on a row opens that gift's card by its index, and
 * hands over the row as well.
 */
#include "src/ui/dialog/giftList.hpp"

#include "src/ui/dialog/giftRow.hpp"
#include "src/ui/dialog/varmu.hpp"

namespace vemdrel {

void GiftListDialog::createScene() {
    addDim(pressingBackButton());
    addList(_("獎品"), 0.98);
    emptyNote = _LABEL({.text = "您目前還沒有任何獎品"}, {.parent = dialog, .y = -10, .alpha = 0.8});
    backButton = addButton(_("關閉"), answering(params.onClose));
}

void GiftListDialog::willEnterScene() {
    scrollView->clear();
    emptyNote->isVisible = _USER->gift.empty();
    if (!_USER->gift.empty()) listGifts();
    ListCard::willEnterScene();
}

void GiftListDialog::enterScene() {
    growPanel();
    _WAIT(300);
}

void GiftListDialog::listGifts() {
    double top = 10;
    addMargin(0, top);
    // Rows are 40 high with 3 between them, so their tops lie at 10, 53, 96 and so on.
    for (std::size_t index = 0; index < _USER->gift.size(); ++index, top += GiftRow::kHeight + 3) {
        const auto row = _UI<GiftRow>(_USER->gift[index], {.parent = scrollView, .x = _CX, .top = top});
        scrollView->addRow(row, row->highlight,
                           [index, pressed = std::weak_ptr(row)] { showGiftCard(index, pressed.lock()); });
    }
    // After the loop, top is just below the last row, 139 for three gifts.
    addMargin(top, 40);
    scrollView->init();
}

} // namespace vemdrel
