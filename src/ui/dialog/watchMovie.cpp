/*
 * Offers a clip with a yes and a no button. Title and icon are filled in at each showing, the rest
 * is fixed.
 */
#include "src/ui/dialog/watchMovie.hpp"

namespace vemdrel {

void WatchMovieDialog::createScene() {
    addDim(guard([this] {
        // Read at the tap, so the current `params` decide. Triggering the button makes such a tap
        // take the same path as declining.
        if (params.isAutoCancel) backButton->trigger();
    }));
    addPanel({});
    // The two bands meet at 1: -17 plus half of 36, and 20.5 less half of 39.
    addBand(-17, 36)->setFillColor("#000");
    addBand(20.5, 39, 0.4);
    addIcon(-70, 52);
    addTitle({.fontSize = getFontSize(), .maxWidth = _W - 20}, {.y = -17});
    addDesc({.text = _("請留意音量大小, 以免影響他人"),
             .fontSize = getFontSize() - 2,
             .color = "#222",
             .maxWidth = _W - 20},
            {.y = 20});

    const Vec2 size{100, 38};
    backButton = addButton(_("不了"), answering(params.onNo), {.x = -60}, size, getFontSize() - 1);
    const auto btnYes = addButton(_("確定"), answering(params.onYes), {.x = 60}, size, getFontSize() - 1);
    btnYes->putBeforeText(_IMG("img/icon/play.png", {.wh = 18}));
}

void WatchMovieDialog::willEnterScene() {
    title->setText(params.title);
    icon->setFill(loadImage(params.icon));
    Dialog::willEnterScene();
}

} // namespace vemdrel
