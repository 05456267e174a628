/*
 * Settles a payment at once or through the exchange dialog, and hands `onPay` the same check
 * either way.
 */
#include "src/ui/payCost.hpp"

#include "src/ui/dialog/exchange.hpp"

namespace vemdrel {

void userPayCost(const std::optional<std::string>& title, const Cost& cost, OnPay onPay, Action onCancel) {
    const ResourceCheck diff = checkUserResource(cost);
    if (diff.isResourceEnough) return onPay(cost, diff);

    const auto decline = [onCancel = std::move(onCancel)](Dialog& dialog) {
        dialog.hide();
        if (onCancel) onCancel();
    };
    // Holds copies, because the dialog may answer after this function has returned and its
    // references are gone. `onCancel` may be empty, but `onPay` is called unchecked.
    const auto pay = [onPay = std::move(onPay), cost, diff](Dialog& dialog) {
        dialog.hide();
        onPay(cost, diff);
    };
    storyboard->showOverlay<ExchangeDialog>(
        {.title = title.value_or(_("資源不足")), .cost = cost, .onNo = decline, .onYes = pay});
}

void checkEntryFee(double bet, Action onEnter, Action onCancel) {
    const auto enter = [onEnter = std::move(onEnter)](const Cost&, const ResourceCheck&) { onEnter(); };
    userPayCost(_("比賽入場費不足"), {.gold = bet}, enter, std::move(onCancel));
}

} // namespace vemdrel
