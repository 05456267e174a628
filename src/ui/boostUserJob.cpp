/*
 * Opens the boost dialog with both answers wrapped, so that it hides before the caller's action
 * runs: at once for a refusal, half a second later for an acceptance.
 */
#include "src/ui/boostUserJob.hpp"

namespace vemdrel {

void boostUserJob(const Job& job, const std::string& title, const std::string& desc, BoostJobDialog::OnPaid onBoost,
                  Action onCancel) {
    const auto keepWaiting = [onCancel = std::move(onCancel)](Dialog& dialog) {
        dialog.hide();
        if (onCancel) onCancel();
    };
    const auto finishNow = [onBoost = std::move(onBoost)](Dialog& dialog, std::optional<Cost> payment) {
        dialog.hide();
        // Covers only the half second of the wait; input is open again when `onBoost` runs.
        lockScreen();
        delay(500, dialog.hold([&dialog, onBoost, payment] {
            unlockScreen();
            onBoost(dialog, payment);
        }));
    };
    storyboard->showOverlay<BoostJobDialog>(
        {.job = job, .title = title, .desc = desc, .onNo = keepWaiting, .onYes = finishNow});
}

} // namespace vemdrel
