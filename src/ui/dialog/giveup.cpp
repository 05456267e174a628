/*
 * Builds a two-button question in the right part of the panel and leaves the left to a figure. The
 * figure is parked before the base class prepares the dialog, then slides in and out along with
 * it, so each scene step handles the figure first and passes on to Dialog.
 */
#include "src/ui/dialog/giveup.hpp"

#include "src/ui/dialog/figure.hpp"

namespace vemdrel {

void GiveupDialog::createScene() {
    motion.panelFades = false;
    const double column = 62;
    addDim(pressingBackButton());
    addPanel({.lineY = std::nullopt});
    addBand(-26, 42);
    addIcon(-72, 32, "img/icon/alert.png");
    // The icon starts in the middle, so it is moved over to the column of the texts. The buttons
    // stand 44 to either side of that column, at 18 and 106.
    icon->x = column;
    addTitle({.text = _("投降?"),
              .font = secondFont(),
              .fontSize = secondFontSize() + 7,
              .color = kTitleColor,
              .maxWidth = 170},
             {.x = column, .y = -26});
    addDesc({.text = _("立刻結束比賽"), .font = secondFont(), .fontSize = secondFontSize() - 1, .maxWidth = 170},
            {.x = column, .y = 19});
    backButton = addButton(_("取消"), answering(params.onNo), {.x = column - 44, .y = 66});
    addButton(_("確定"), answering(params.onYes), {.x = column + 44, .y = 66});
    figure = _UI<Figure>();
    addVignette(0.4);
}

void GiveupDialog::willEnterScene() {
    figure->prepare("img/avatar/big/giveup.png", 1, 0, 6);
    Dialog::willEnterScene();
}

void GiveupDialog::enterScene() {
    // Started before the base class's own entry, so that figure and panel move at the same time.
    figure->slideIn(50);
    Dialog::enterScene();
}

void GiveupDialog::exitScene() {
    figure->slideOut(300);
    Dialog::exitScene();
}

} // namespace vemdrel
