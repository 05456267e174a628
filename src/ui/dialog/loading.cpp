/*
 * Shows a coloured strip with an icon that turns until the scene leaves. Each show starts a new
 * spin and keeps its timer in spinner, which has to be cancelled before the next show replaces it.
 */
#include "src/ui/dialog/loading.hpp"

namespace vemdrel {

void LoadingDialog::createScene() {
    addDim();
    dialog = _GROUP({}, {panel = _RECT({.w = _W, .h = 150, .bg = "#7AC5A5", .noTouch = true})});
    addIcon(-42, 40);
    addTitle({.text = "TITLE", .fontSize = 22, .color = kTitleColor, .maxWidth = _W - 30}, {.y = 8});
    addDesc({.text = "DESCRIPTION", .fontSize = 14, .width = _W - 120}, {.y = 44});
    addVignette();
}

void LoadingDialog::willEnterScene() {
    set(panel, {.bg = params.bg});
    icon->setFill(loadImage(params.icon));
    if (params.title) title->setText(*params.title);
    if (params.desc) desc->setText(*params.desc);
    Dialog::willEnterScene();
    spinner = spin(icon, 1000);
}

void LoadingDialog::exitScene() {
    // Without this the timer would go on turning the icon after the card has left.
    spinner.cancel();
    liftPanelAway();
    // Holds the scene while the panel is on its way out.
    _WAIT(1500);
}

} // namespace vemdrel
