/*
 * Shows one gift code and lets the player copy it or switch its received mark. The card remembers
 * the gift by index and looks the record up at each use, while the code in the title is a copy
 * made on opening. Handlers in `params` replace the built-in help and status actions.
 */
#include "src/ui/dialog/varmu.hpp"

#include "src/_APP/_APP.hpp"
#include "src/player/servers.hpp"
#include "src/player/support.hpp"
#include "src/ui/dialog/giftRow.hpp"
#include "src/ui/dialog/webView.hpp"

namespace vemdrel {

void VarmuDialog::createScene() {
    addDim();
    addPanel({});
    addIcon(-70);
    // The frame's motion brings the icon to full alpha, so its half opacity is the group's.
    _GROUP({.parent = dialog, .alpha = 0.5}, {icon});
    _ROUND_RECT({}, {.parent = dialog, .y = -20, .w = _W - 40, .h = 46, .alpha = 0.2});
    addTitle({.fontSize = getFontSize() + 11, .maxWidth = _W - 56}, {.y = -20});
    addDesc({.fontSize = getFontSize() - 5, .maxWidth = _W - 40}, {.y = 21});
    addSpringButton(_("複製序號並兌換"), guard([this] { copyAndRedeem(); }), {.x = _RIGHT(64), .y = -62}, {90, 26}, 11);

    const Vec2 size{90, 38};
    backButton = addButton(_("關閉"), answering(params.onClose), {.x = -96}, size, 14);
    // The built-in help opens on top and leaves the card unanswered; a given `onHelp` goes through
    // `answer`.
    addSpringButton(_("兌換說明"), guard([this] { params.onHelp ? answer(params.onHelp) : showHowTo(); }), {}, size,
                    14);
    btnStatus = addButton({}, guard([this] { params.onStatus ? answer(params.onStatus) : toggleStatus(); }), {.x = 96},
                          size, 14);
}

void VarmuDialog::willEnterScene() {
    icon->setFill(loadImage(params.icon));
    title->setText(params.code);
    desc->setText(params.desc);
    // The caption names what a tap will do, not the present state.
    btnStatus->setText(gift() && gift()->status != Gift::Status::redeemed ? "標示已領取" : "標示未領取");
    Dialog::willEnterScene();
}

// Do not keep the pointer: it may dangle once the list changes. An index past the end gives null,
// so with three gifts 2 is found and 3 is not.
Gift* VarmuDialog::gift() const {
    return params.data && *params.data < _USER->gift.size() ? &_USER->gift[*params.data] : nullptr;
}

void VarmuDialog::copyAndRedeem() {
    if (!gift()) return;
    phone->device.copyToClipboard(gift()->code);
    alert("序號已複製, 可直接貼上 varmu APP");
    gotoAppStore({.ios = _APP->varmuApp.ios, .android = _APP->varmuApp.android});
}

void VarmuDialog::showHowTo() {
    storyboard->showOverlay<WebViewDialog>(
        {.title = "兌換說明", .path = _("campaign/varmu/howto.html"), .dir = Dir::res});
}

void VarmuDialog::toggleStatus() {
    using enum Gift::Status;
    Gift* record = gift();
    // With no record there is nothing to switch; the button is made ready again and the card stays
    // open.
    if (!record) return btnStatus->reset();
    // Any status but `redeemed` becomes `redeemed`; from there it goes back to `fresh`.
    record->status = record->status == redeemed ? fresh : redeemed;
    // The card can be opened without a row, as `showGiftCard` does by default.
    if (params.ui) params.ui->showStatus(record->status);
    saveUser();
    syncUser();
    hide();
}

void showGiftCard(std::size_t index, Ref<GiftRow> row) {
    // `at` throws for an index outside the list, so the gift must exist when the card is opened.
    storyboard->showOverlay<VarmuDialog>({.data = index,
                                          .ui = std::move(row),
                                          .code = _USER->gift.at(index).code,
                                          .desc = "可由 「履歷」 > 「獎品」 功能查閱所有可兌換序號。"});
}

} // namespace vemdrel
