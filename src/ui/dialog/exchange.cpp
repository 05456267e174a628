/*
 * Works out what a price lacks when the dialog is about to show, and trades gems for the rest when
 * the player agrees. willEnterScene() stores the result of the check in diff, and the labels, the
 * look of the yes button and the trade in exchange() all draw on that one value. The player is
 * therefore charged by the same figures that were on screen.
 */
#include "src/ui/dialog/exchange.hpp"

#include "src/player/_USER.hpp"
#include "src/player/servers.hpp"

namespace vemdrel {

void ExchangeDialog::createScene() {
    motion.panelFades = false;
    addDim(pressingBackButton());
    addPanel({.width = _W + 10, .height = 240});
    addIcon(-90, 32, "img/icon/exchange.png");
    title = _LABEL({.text = _("資源不足"), .font = secondFont(), .fontSize = secondFontSize() + 4, .maxWidth = _W - 30},
                   {.parent = dialog, .y = -54});

    addBand(-5, 48);
    offer = _UI<Price>({.icon = "img/icon/gem.png",
                        .iconSize = 40,
                        .fontSize = 24,
                        .caption = _("使用寶石交換"),
                        .captionSize = getFontSize() + 1},
                       {});
    slideWithTitle(_GROUP({.parent = dialog, .y = -5}, {offer}));

    missingGold = _UI<Price>({.caption = _("需要")}, {});
    missingGem = _UI<Price>({.icon = "img/icon/gem.png", .iconSize = 30, .caption = _("需要")}, {});
    missingLine = _GROUP({.parent = dialog, .y = 39}, {missingGold, missingGem});

    backButton = addButton(_("取消"), answeringOnce(params.onNo), {.x = -62}, {100, 38});
    btnYes = addButton(_("進行"), guard([this] { exchange(); }), {.x = 62}, {100, 38});
}

void ExchangeDialog::willEnterScene() {
    if (params.title) title->setText(*params.title);
    diff = checkUserResource(params.cost);
    showShortfall();
    offer->setText(numberText(diff.gemNeed));
    // Has to follow setText(), since the bounds depend on the digits. If they run from -20 to 100,
    // their centre is 40 and the group moves to -40.
    offer->x = -offer->localBounds().center().x;
    btnYes->setText(diff.isGemEnough ? _("進行") : _("寶石不足"));
    // This changes the look alone. A press still reaches exchange(), where the result of
    // exchangeUserResource() decides.
    btnYes->alpha = diff.isGemEnough ? 1 : 0.6;
    Dialog::willEnterScene();
}

void ExchangeDialog::showShortfall() {
    // A shortfall is a negative number in diff: -300 gold makes the label visible and reads 300.
    missingGold->isVisible = diff.gold < 0;
    missingGold->setText(wholeText(-diff.gold));
    missingGem->isVisible = diff.gem < 0;
    missingGem->setText(wholeText(-diff.gem));
    missingLine->x = -lineUp(*missingLine, 14) / 2;
}

void ExchangeDialog::exchange() {
    // The flag is tested first, so once the trade is made another press can't trade again. A
    // failed trade leaves the flag down and resets the button for another try.
    if (isAnswered || !exchangeUserResource(diff)) return btnYes->reset();
    isAnswered = true;
    // Saved and synced before the answer, so that onYes starts from the changed balance.
    saveUser();
    syncUser();
    answer(params.onYes);
}

} // namespace vemdrel
