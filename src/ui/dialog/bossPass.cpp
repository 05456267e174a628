/*
 * Shows a beaten boss giving way: the panel carries a parting line and the gem reward, while the
 * boss's figure slides in over a turning background. createScene builds the parts, willEnterScene
 * fills them from params for each show, and enterScene and exitScene move the figure along with
 * the standard panel motion. The turning is held in turns and has to be stopped explicitly, after
 * the exit or on destruction.
 */
#include "src/ui/dialog/bossPass.hpp"

#include "src/ui/dialog/figure.hpp"

namespace vemdrel {

void BossPassDialog::createScene() {
    motion = {.dimAlpha = 0.5, .panelFades = false};
    bg = _RECT({.wh = 1024, .image = "img/ui/sunlight.jpg", .noTouch = true});
    addPanel({.image = "img/bg/3.jpg", .lineY = std::nullopt});
    pattern = _IMG({}, {.parent = dialog, .w = _W, .h = 200});

    const double column = 58;
    addIcon(-70);
    icon->x = column;
    addDesc({.font = secondFont(), .fontSize = secondFontSize() - 1, .width = 190}, {.x = column, .y = -19});
    addReward(column);
    addButton(_("確定"), answeringOnce(params.onYes), {.x = column});
    figure = _UI<Figure>();
    addVignette(1);
}

void BossPassDialog::addReward(double x) {
    groupReward = _GROUP(
        {.parent = dialog, .x = x, .y = 27},
        {
            _LABEL({.text = _("獎勵:"), .font = secondFont(), .fontSize = secondFontSize() - 4}, {.anchor = {1, 0.5}}),
            _IMG("img/icon/gem.png", {.x = 17, .wh = 32}),
            gems = _BITMAP_LABEL({.text = "1", .fontSize = 18}, {.x = 33, .anchor = {0, 0.5}}),
        });
    set(groupReward, {.x = x - groupReward->localBounds().center().x});
}

void BossPassDialog::willEnterScene() {
    const Boss& boss = params.boss;
    pattern->setImg(boss.bgPattern.value_or(""));
    pattern->alpha = boss.bgPatternAlpah.value_or(0.06);
    icon->setFill(loadImage(params.icon));
    figure->prepare(boss.imgBig.empty() ? "img/avatar/big/help.png" : boss.imgBig, boss.scale, boss.offset.y);
    groupReward->isVisible = !boss.reward.varmu;
    gems->setText(wholeText(boss.reward.gem));
    desc->setText(boss.lose.empty() ? "" : pick(boss.lose));
    // This sets bg to alpha 0.2 and cancels its tweens, so the brighter start and the new spin
    // must follow it. The entry then takes bg from 0.9 down to motion.dimAlpha, 0.5.
    Dialog::willEnterScene();
    bg->alpha = 0.9;
    stopTurning();
    turns = spin(bg, 20000);
}

void BossPassDialog::enterScene() {
    figure->slideIn(40 + params.boss.offset.x);
    Dialog::enterScene();
}

void BossPassDialog::exitScene() {
    // Started before the base exit, which waits 500 ms, so the 400 ms slide has time to finish.
    figure->slideTo(-0.7 * figure->portraitWidth(), 400);
    Dialog::exitScene();
}

void BossPassDialog::stopTurning() {
    turns.cancel();
    engine->tweens.cancel(bg);
}

} // namespace vemdrel
