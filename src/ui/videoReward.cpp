/*
 * Connects two signals of `_VUNGLE` to overlays. An offer opens a dialog that starts the clip once
 * the player accepts, and the end of a clip opens one of two cards, depending on whether the
 * viewing counts as watched. Gold is added when the paying card is confirmed, not when the clip
 * ends.
 */
#include "src/ui/videoReward.hpp"

#include "src/player/_USER.hpp"
#include "src/services/_VUNGLE.hpp"
#include "src/ui/dialog/collect.hpp"
#include "src/ui/dialog/watchMovie.hpp"

namespace vemdrel {
namespace {

void showOffer(const Action& playClip) {
    // Holds `playClip` by value because the dialog calls this after `showOffer` has returned.
    const auto accept = [playClip](Dialog& offer) {
        offer.hide();
        playClip();
    };
    storyboard->showOverlay<WatchMovieDialog>(
        {.title = __("休息一下，看短片獲得 %d 金幣？", _USER->bankLimit), .onYes = accept});
}

// Saves right after adding, so the new total does not wait for a later save.
void payReward(Dialog& card) {
    _USER->gold += _USER->bankLimit;
    saveUser();
    card.hide();
}

CollectDialog::Params rewardCard() {
    return {.title = __("獲得獎勵金幣: %d", _USER->bankLimit),
            .desc = _("感謝您"),
            .iconWH = 56,
            .number = _USER->bankLimit,
            .showLight = true,
            .onYes = payReward};
}

CollectDialog::Params missedCard() {
    return {.title = _("要看完短片才能領取獎勵噢"),
            .desc = _("下次再試試"),
            .icon = "img/icon/error.png",
            .iconWH = 42,
            .soundOpen = "rival_wrong",
            .btnText = _("知道了")};
}

void showOutcome() {
    storyboard->showOverlay<CollectDialog>(_VUNGLE->viewing.countsAsWatched() ? rewardCard() : missedCard());
}

} // namespace

void connectVideoDialogs() {
    _VUNGLE->offered.connect(showOffer);
    _VUNGLE->clipEnded.connect(showOutcome);
}

} // namespace vemdrel
