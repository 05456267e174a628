/*
 * Supplies the backdrop, light and closing fade of the celebrating cards. The beam emitter is
 * shared by name, so each showing fetches it and takes it into its own group, and each exit leaves
 * it stopped and empty.
 */
#include "src/ui/dialog/spotlightCard.hpp"

#include "engine/particles.hpp"

namespace vemdrel {

void SpotlightCard::addSpotlight(double darkness, double iconSize, const Answer& onYes) {
    loadSound("levelup", "sound/levelup.mp3");
    onTap = answeringOnce(onYes);
    addDim(onTap);
    // Turns the 0 to 255 scale into an alpha: 153 gives 0.6.
    bg->alpha = darkness / 255;
    groupParticle = _GROUP({.y = -_H / 4});
    light = _IMG("img/particle/snow.png", {.y = -_H / 4, .scale = 0.4, .blendMode = BlendMode::add});
    icon = _RECT({.y = -_H / 4, .wh = iconSize, .scale = 0.5});
}

void SpotlightCard::willEnterScene() {
    isAnswered = false;
    alpha = 0;
    // A glow still pending from an earlier showing would otherwise light up again after the reset.
    engine->tweens.cancel(light);
    light->alpha = 0;

    // All cards share the one emitter.
    beams = engine->particles->emitter("emitterSpotLight");
    if (!beams)
        beams = engine->particles->createEmitter(
            "emitterSpotLight", {.loops = true, .emissions = {{"ptSpotLight", 30, Particles::kEndless}}});
    groupParticle->insert(beams);
}

void SpotlightCard::fadeIn() { play(this, {.time = 500, .easing = outQuad, .alpha = 1}); }

void SpotlightCard::startBeams() {
    playSound("levelup");
    beams->start();
}

void SpotlightCard::raiseGlow() { play(light, {.delay = 500, .time = 500, .alpha = 0.5}); }

void SpotlightCard::exitScene() {
    play(this, {.time = 500, .alpha = 0});
    _WAIT(500);
}

void SpotlightCard::didExitScene() {
    beams->stop();
    // Stopping ends the emission; clearing also removes the particles already out, which the next
    // card would inherit.
    beams->clear();
}

} // namespace vemdrel
