/*
 * Fills a spotlight card with the icon, name and description of a finished training and stages its
 * entry in timed steps. Texts and icon are set at each show, so one scene can serve different
 * skills. On the way out it also quiets the alert on the home scene's training tile.
 */
#include "src/ui/dialog/finishJob.hpp"

#include "src/ui/home/tileTraining.hpp"

namespace vemdrel {

void FinishJobDialog::createScene() {
    addSpotlight(190, 128, params.onYes);
    const std::string font = secondFont();
    const double size = secondFontSize();
    title = _LABEL({.text = _("訓練完成"), .font = font, .fontSize = size + 21, .maxWidth = _W - 30}, {.y = -14});
    _RECT({.y = 20, .w = 180, .h = 1, .alpha = 0.3});
    name = _LABEL({.font = font, .fontSize = size + 7, .maxWidth = _W - 40}, {.y = 48});
    // Anchored at its top, so a description of several lines grows downwards and keeps clear of
    // the name.
    desc = _LABEL({.font = font, .fontSize = size - 3, .width = _W - 40}, {.y = 70, .anchor = {0.5, 0}});
}

void FinishJobDialog::willEnterScene() {
    SpotlightCard::willEnterScene();
    icon->setFill(loadImage(params.icon));
    name->setText(params.name);
    desc->setText(params.desc);
}

void FinishJobDialog::enterScene() {
    startBeams();
    fadeIn();
    // The beams and the fade run together; the glow follows after half a second, and the entry
    // takes 1.5 seconds in all.
    _WAIT(500);
    raiseGlow();
    _WAIT(1000);
}

// The hub's skill tile pulses for a finished training until this card goes, whoever opened it.
void FinishJobDialog::exitScene() {
    // The home scene may not exist, and then there is no tile to quiet. The cast gives null for
    // its other children, which are passed over.
    if (const Ref<Scene> home = storyboard->getScene("home"))
        for (const auto& part : home->children())
            if (const auto tile = std::dynamic_pointer_cast<TileTraining>(part)) tile->hideAlert();
    SpotlightCard::exitScene();
}

} // namespace vemdrel
