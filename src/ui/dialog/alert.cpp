/*
 * Lays out an empty message dialog with a single button, then fills in its texts and icon from
 * `params` at each entry.
 */
#include "src/ui/dialog/alert.hpp"

namespace vemdrel {

void AlertDialog::createScene() {
    isAutoRemove = true;
    addDim(pressingBackButton());
    addPanel({});
    addIcon(-70);
    addTitle({.font = secondFont(), .fontSize = secondFontSize() + 4, .color = kTitleColor, .maxWidth = _W - 30},
             {.y = -37});
    addDesc({.font = secondFont(), .fontSize = secondFontSize() - 1, .width = _W - 120}, {.y = 7});
    backButton = addButton(_("確認"), answering(params.onYes));
}

void AlertDialog::willEnterScene() {
    title->setText(params.title);
    desc->setText(params.desc);
    icon->setFill(loadImage(params.icon));
    // The base class takes over last, when the contents are in place.
    Dialog::willEnterScene();
}

} // namespace vemdrel
