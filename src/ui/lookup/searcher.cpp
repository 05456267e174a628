/*
 * Beats every 1500 ms from `start` until `stop`. Each `beat` raises the count and slides the dots
 * one gap to the left, and a delayed `ping` then shows the count, plays the sound and spreads a
 * pair of rings. Two strips of dots follow each other round, so the row never runs out.
 */
#include "src/ui/lookup/searcher.hpp"

#include "lib/kelvoEx.hpp"

namespace vemdrel {
namespace {

constexpr int kDotsPerStrip = 7;

double dotGap() { return _W / 6; }

void spread(const Ref<Image>& ring, double fromScale, double toScale, double alpha) {
    set(ring, {.scale = fromScale, .alpha = alpha, .isVisible = true});
    play(ring, {.time = 2000, .scale = toScale, .alpha = 0, .onComplete = [ring] { ring->isVisible = false; }});
}

} // namespace

Searcher::Searcher() {
    loadSound("drop", "sound/drop.mp3");
    const auto panelShadow = _GROUP({.parent = this});
    // The pairs take turns. Ten beats last 15 seconds, so a pair has finished its spread of 2000
    // ms long before it is needed again.
    for (auto& [shadow, light] : rings) {
        shadow = _IMG("img/ui/wave.png", {.parent = panelShadow, .y = 20, .bg = "#000", .isVisible = false});
        light =
            _IMG("img/ui/wave.png", {.parent = panelShadow, .y = 10, .blendMode = BlendMode::add, .isVisible = false});
    }
    for (auto& strip : strips) {
        strip = _GROUP({.parent = this});
        for (int i = 0; i < kDotsPerStrip; ++i)
            _IMG("img/ui/dot.png", {.parent = strip, .x = _LEFT(i * dotGap()), .y = 10, .wh = 48});
    }
    strips[1]->x = kDotsPerStrip * dotGap();
    labelCountdown = _BITMAP_LABEL({.font = "flat", .fontSize = 64}, {.parent = this, .y = -50});
}

void Searcher::start() {
    alpha = 0;
    counter = 0;
    labelCountdown->setText("");
    // Without this, a second `start` would leave the earlier loop beating alongside the new one.
    handleCountdown.cancel();
    handleCountdown = loop(1500, guard([this] { beat(); }));
    handleShow = play(this, {.time = 1000, .alpha = 1});
}

void Searcher::stop(bool instant) {
    handleCountdown.cancel();
    // Ends a fade-in still under way, which would otherwise work against the new alpha.
    handleShow.cancel();
    if (instant)
        alpha = 0;
    else
        play(this, {.time = 500, .alpha = 0});
}

void Searcher::beat() {
    ++counter;
    for (const auto& strip : strips) {
        // In whole gaps: six slides may add up to a hair more than six gaps.
        double place = math_round(strip->x / dotGap());
        // A strip seven gaps to the left is out of view, so it jumps to 7 and slides to 6, while
        // the other goes from 0 to -1.
        if (place <= -kDotsPerStrip) place = kDotsPerStrip;
        strip->x = place * dotGap();
        play(strip, {.time = 500, .easing = inOutSine, .x = strip->x - dotGap()});
    }
    // The slide takes 500 ms, so the ping comes just after the dots have come to rest.
    delay(550, guard([this] { ping(); }));
}

void Searcher::ping() {
    labelCountdown->setText(numberText(counter));
    playSound("drop");
    const auto& [shadow, light] = rings[counter % rings.size()];
    spread(shadow, 0.1, 4, 0.3);
    spread(light, 0.2, 5, 0.8);
}

} // namespace vemdrel
