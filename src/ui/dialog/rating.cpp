/*
 * Asks for a rating and keeps the state of that request in _USER->rating, saved at each step. The
 * show and the yes button store Rating::asked, the no button Rating::declined. When the app comes
 * back to the front, applicationResume() reads the state to decide on the reward.
 */
#include "src/ui/dialog/rating.hpp"

#include "src/player/servers.hpp"
#include "src/player/support.hpp"
#include "src/ui/dialog/alert.hpp"

namespace vemdrel {
namespace {

void saveRating(Rating rating) {
    _USER->rating = rating;
    saveUser(true);
}

} // namespace

void RatingDialog::createScene() {
    addDim();
    addPanel({});
    addIcon(-70, 64, "img/icon/gem.png");
    addTitle({.text = _("喜歡這個遊戲嗎?"),
              .font = secondFont(),
              .fontSize = secondFontSize() + 3,
              .color = kTitleColor,
              .maxWidth = _W - 30},
             {.y = -20});
    addDesc({.text = _("留下五顆星評論，就能獲得免費寶石！"),
             .font = secondFont(),
             .fontSize = secondFontSize(),
             .maxWidth = _W - 30},
            {.y = 14});
    backButton = addButton(_("不了"), guard([this] { decline(); }), {.x = -55}, {90, 38});
    addButton(_("好的"), guard([this] { accept(); }), {.x = 55}, {90, 38});
}

void RatingDialog::willEnterScene() {
    // Stored before the player answers, so the question is on record even if the app is closed
    // while it is up.
    saveRating(Rating::asked);
    Dialog::willEnterScene();
}

void RatingDialog::decline() {
    saveRating(Rating::declined);
    hide();
}

void RatingDialog::accept() {
    // Saved before the store opens, because the player leaves the app there.
    saveRating(Rating::asked);
    hide();
    gotoAppStore();
}

void RatingDialog::applicationResume() {
    // After a decline the state is Rating::declined, so a return to the app pays nothing.
    if (_USER->rating != Rating::asked) return;
    payRatingGem();
    hide();
    storyboard->showOverlay<AlertDialog>({.title = _("感謝您的支持"), .desc = _("獲得寶石 1 粒")});
}

} // namespace vemdrel
