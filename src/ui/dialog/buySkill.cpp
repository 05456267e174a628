/*
 * Offers a skill for gold and gems, with one button to decline and one to learn. The answers are
 * looked up in params at the press, so the same buttons serve each show. isWaiting goes up before
 * the entry and comes down during the exit, which lets an opener wait on it.
 */
#include "src/ui/dialog/buySkill.hpp"

namespace vemdrel {

void BuySkillDialog::createScene() {
    addDim(pressingBackButton());
    // Built after the dim layer and before the panel, so that it draws between them.
    code = _UI<CodeBackdrop>();
    addPanel({});
    addBand(-68, 64, 0.4);
    addIcon(-100, 50);
    addTitle({.font = secondFont(), .fontSize = secondFontSize() + 6, .color = kTitleColor, .maxWidth = _W - 30},
             {.y = -54});
    addDesc({.font = secondFont(), .fontSize = secondFontSize() - 2, .width = _W - 40}, {.y = -14});
    gold = _UI<Price>({.iconSize = 28}, {});
    gem = _UI<Price>({.icon = "img/icon/gem.png", .iconSize = 34}, {});
    prices = _GROUP({.parent = dialog, .y = 15}, {gold, gem});
    backButton = addButton(_("不了"), answering(params.onNo), {.x = -62}, {100, 38}, 14);
    addButton(_("學習"), answering(params.onYes), {.x = 62}, {100, 38}, 14);
}

void BuySkillDialog::willEnterScene() {
    isWaiting = true;
    icon->setFill(loadImage(params.icon));
    title->setText(params.title);
    desc->setText(params.desc);
    gold->setText(numberText(params.gold));
    gem->setText(numberText(params.gem));
    // Done after both texts are set, because their widths decide the layout. A row 150 wide would
    // start at -75 and so be centred.
    prices->x = -lineUp(*prices, 24) / 2;
    Dialog::willEnterScene();
}

void BuySkillDialog::enterScene() {
    code->appear(motion.dimAlpha, _H / 2);
    Dialog::enterScene();
}

void BuySkillDialog::exitScene() {
    liftPanelAway();
    code->vanish();
    // Matches the 300 ms lift of the panel. The dim layer and the backdrop take 500 ms to fade,
    // and isWaiting does not wait for them.
    _WAIT(300);
    isWaiting = false;
}

} // namespace vemdrel
