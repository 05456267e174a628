/*
 * Sends a red band and a combo title across the screen in opposite directions. `show` first lets
 * `setRun` fit the number and the bonus hint to the run, then puts both groups at their starting
 * sides and plays the crossing. The number has an animation of its own on top of the title's.
 */
#include "src/ui/room/combo.hpp"

#include "lib/kelvoEx.hpp"
#include "src/match/game.hpp"

namespace vemdrel {
namespace {

constexpr int kLongestHintedRun = 40;

} // namespace

ComboBanner::ComboBanner() {
    isVisible = false;
    bg = _GROUP({.parent = this});
    // The extra 60 keep the band's ends off the screen while it drifts the last 10 to the middle.
    _RECT({.parent = bg, .w = _W + 60, .h = 46, .bg = {229, 77, 76}});
    for (const double lineY : {-19, 19})
        _RECT({.parent = bg, .y = lineY, .w = _W + 60, .h = 1, .bg = {255, 255, 255, 70}});
    bgHint = _RECT({.parent = bg, .x = _RIGHT(-10), .y = -20, .w = 140, .h = 20, .anchor = {1, 0.5}, .bg = "#833"});
    // A pixel inside the edge, so that the last letter is whole when the band comes to rest.
    hint = _LABEL({.fontSize = getFontSize() - 4, .color = "#eee"},
                  {.parent = bg, .x = _RIGHT(1), .y = -20, .anchor = {1, 0.5}, .alpha = 0.8});

    title = _GROUP({.parent = this, .y = 2});
    _IMG(_("language/zh_tw/combo.png"), {.parent = title, .scale = 0.4, .blendMode = BlendMode::add});
    counter = _BITMAP_LABEL({.font = "mono", .color = "#ffa"}, {.parent = title, .x = _("combo_animation_x", 46.0)});
    counter->shadow = {{0, 0, 0, 120}, {0, 4}};
}

void ComboBanner::show(int run) {
    if (run < 2) return;
    setRun(run);
    // The last crossing left both groups shrunken and off to the side, so their place, scale and
    // opacity are set anew.
    isVisible = true;
    set(bg, {.x = -_W, .scale = 1, .alpha = 0.1});
    set(title, {.x = _W, .scale = 1, .alpha = 0.1});
    counter->setScale(5);

    play(bg, {{.easing = outQuad, .x = -10, .alpha = 1},
              {.time = 1500, .x = 0},
              {.easing = inQuad, .x = _W, .scale = 0.1, .alpha = 0}});
    play(title, {{.easing = outQuad, .x = 10, .alpha = 1},
                 {.time = 1500, .x = -10},
                 {.easing = inQuad, .x = -_W, .scale = 0.1}});
    // The number drops from five times its size and then rocks up and down, less and less, until
    // it rests at 0.
    play(counter, {{.easing = inBack, .scale = 1},
                   {.time = 100, .y = -4},
                   {.time = 50, .y = 2},
                   {.time = 50, .y = -1},
                   {.time = 50, .y = 1},
                   {.time = 50, .y = 0}});
}

void ComboBanner::setRun(int run) {
    // Two digits need a smaller font to fit beside the title: a run of 9 adds 49, a run of 10 adds
    // 30.
    counter->setFontSize(getFontSize() + (run >= 10 ? 30 : 49));
    counter->setText(std::to_string(run));
    hint->isVisible = run <= kLongestHintedRun;
    if (!hint->isVisible) return;
    hint->setText(__("獎金 x %s 倍", numberText(comboFactor(run))));
    // Must follow the new text, whose width it reads. Of the extra 20, 10 lie beyond the screen's
    // edge.
    bgHint->setWidth(hint->width() + 20);
}

} // namespace vemdrel
