/*
 * Shows a score as a number and as a bar made of stacked columns. `reset` must run first in a
 * match, because it fetches the maximum by which `heightOf` divides. `setValue` then moves bar and
 * number by two separate animations, which it cancels before starting new ones.
 */
#include "src/ui/room/scoreBar.hpp"

#include "lib/kelvoEx.hpp"
#include "src/match/_GM.hpp"

namespace vemdrel {
namespace {

constexpr Vec2 kBar{13, 220};
/// What the number may take of the screen's width: the bar stands 20 from the edge.
constexpr double kLabelRoom = 34;

} // namespace

ScoreBar::ScoreBar(const Options& options) {
    // The columns are anchored at their bottom, so a change of height moves the top alone. Later
    // ones cover earlier ones, which puts the value in front of its shadow.
    const auto column = [this](Color color) {
        return _ROUND_RECT(
            {.corner = 3},
            {.parent = this, .y = kBar.y / 2, .w = kBar.x, .h = kBar.y, .anchor = {0.5, 1}, .bg = color});
    };
    column({0, 0, 0, 150});
    error = column("#f33");
    shadow = column({200, 200, 200});
    shadow->blendMode = BlendMode::add;
    value = column("#7AC5A5");
    _IMG("img/ui/scoreBarBorder.png", {.parent = this, .w = 49, .h = 266, .alpha = 0.4, .blendMode = BlendMode::add});
    label =
        _BITMAP_LABEL({.text = "1200", .font = "flat", .fontSize = 36, .color = "#eee"}, {.parent = this, .y = -137});
    // Comes last, since the height to scale from includes the number and the frame.
    setScale(options.height / height());
}

void ScoreBar::reset() {
    // An animation still running would write over the zeros set below.
    growing.cancel();
    counting.cancel();
    error->alpha = 0;
    shadow->setHeight(0);
    value->setHeight(0);
    showScore(0);
    maxScore = _GM->getMaxScore();
}

void ScoreBar::showError() { play(error, {{.time = 100, .alpha = 1}, {.time = 1000, .alpha = 0}}); }

void ScoreBar::setShadow(int points) { shadow->setHeight(std::floor(heightOf(points))); }

void ScoreBar::setValue(int points, double duration) {
    growing.cancel();
    counting.cancel();
    if (duration == 0) {
        value->setHeight(heightOf(points));
        return showScore(points);
    }
    growing = play(value, {.time = duration, .height = heightOf(points)});
    // The number climbs by 20 and stops at the goal: from 1190 to 1225 it shows 1210, then 1225.
    counting = loop(50, guard([this, points] { showScore(std::min(score + 20, points)); }), 100);
}

// With a maximum of 2000, 500 points give 55 and 2400 points the full 220.
double ScoreBar::heightOf(int points) const { return kBar.y * std::clamp(points, 0, maxScore) / maxScore; }

void ScoreBar::showScore(int points) {
    score = points;
    label->setText(std::to_string(score));
    label->setScale(std::min(1.0, kLabelRoom / (label->width() * xScale)));
}

} // namespace vemdrel
