/*
 * Reports the result of an unfinished match as a title and a line of verdict, coin and amount. The
 * line is built around a fixed point, with the verdict growing to the left and the amount to the
 * right, and is centred again once both are filled in.
 */
#include "src/ui/dialog/nonFinishGame.hpp"

namespace vemdrel {

void NonFinishGameDialog::createScene() {
    addDim();
    addVignette();
    addPanel({.image = "img/bg/3.jpg"});
    addBand(-10, 70);
    addIcon(-70, 40, "img/icon/alert.png");
    addTitle({.font = secondFont(), .fontSize = secondFontSize() + 2, .color = kTitleColor, .maxWidth = _W - 30},
             {.y = -26});
    addDesc({.font = secondFont(), .fontSize = 14, .maxWidth = 170}, {.anchor = {1, 0.5}});
    // Takes desc into the group, so that the verdict text counts in the bounds that centre the
    // line.
    verdict =
        _GROUP({.parent = dialog, .y = 6}, {
                                               desc,
                                               _IMG("img/icon/coin.png", {.x = 15, .wh = 28}),
                                               amount = _BITMAP_LABEL({.fontSize = 20}, {.x = 27, .anchor = {0, 0.5}}),
                                           });
    backButton = addButton(_("確認"), answering(params.onYes));
}

void NonFinishGameDialog::willEnterScene() {
    title->setText(params.title);
    desc->setText(params.desc);
    amount->setText(formatMoney(params.gold));
    // Must follow both texts. If the line runs from -100 to 80, its centre is -10 and it moves 10
    // to the right.
    verdict->x = -verdict->localBounds().center().x;
    Dialog::willEnterScene();
}

} // namespace vemdrel
