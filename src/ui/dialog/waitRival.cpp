/*
 * Lays out the waiting card once and refreshes its tint, icon and texts at each showing. The
 * number is not reset on entry, so the opener should call `setCountdown` every time, not rely on
 * the initial 15.
 */
#include "src/ui/dialog/waitRival.hpp"

namespace vemdrel {

void WaitRivalDialog::createScene() {
    motion.panelFades = false;
    addDim();
    addPanel({});
    addIcon(-70);
    addTitle({.text = "等待對手回應", .fontSize = 22, .color = "#ddd", .maxWidth = _W - 30}, {.y = -33});
    countdown = _BITMAP_LABEL({.text = "15", .font = "flat", .fontSize = 44}, {.parent = dialog, .y = 11});
    addDesc({.text = "若超過時限, 您將立刻獲勝", .fontSize = 14, .width = _W - 120}, {.y = 68});
    addVignette();
}

void WaitRivalDialog::willEnterScene() {
    set(panel, {.bg = params.bg});
    icon->setFill(loadImage(params.icon));
    if (params.title) title->setText(*params.title);
    if (params.desc) desc->setText(*params.desc);
    Dialog::willEnterScene();
}

} // namespace vemdrel
