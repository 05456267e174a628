/*
 * Moves a portrait from its corner to its resting place and counts its score up. `wing` mirrors
 * every horizontal position, so both sides share the code.
 */
#include "src/ui/report/contestant.hpp"

#include "lib/kelvoEx.hpp"

namespace vemdrel {

Contestant::Contestant(const Options& options) : wing(options.side == Side::user ? -1 : 1) {
    const bool isRival = options.side == Side::rival;
    if (isRival) flipImg();
    score = _BITMAP_LABEL({.fontSize = 26, .color = "#eee"}, {.parent = this, .y = -80, .anchor = {0.5, 0}});
    chatBubble = _UI<ChatBubble>({.style = isRival ? ChatBubble::Style::right : ChatBubble::Style::left},
                                 {.parent = this, .x = -10 * wing, .y = 96});
}

void Contestant::reset() {
    set(this, {.x = wing * (_CX - 50), .y = _TOP(50), .scale = 0.7});
    chatBubble->alpha = 0;
    shownScore = 0;
    score->setText("0");
}

void Contestant::stepForward() {
    const Vec2 place = restingPlace();
    play(this, {.time = 1000, .easing = outQuad, .x = place.x, .y = place.y, .scale = 0.8});
}

bool Contestant::countTowards(int finalScore) {
    if (shownScore >= finalScore) return false;
    // A final score of 100 climbs by 3 and `min` trims the last step from 99. Under 15 the
    // division rounds to 0, so the step is held at 1 to keep the count moving.
    const int step = std::max(1, static_cast<int>(math_round(finalScore / 30.0)));
    shownScore = std::min(shownScore + step, finalScore);
    score->setText(numberText(shownScore));
    return true;
}

} // namespace vemdrel
