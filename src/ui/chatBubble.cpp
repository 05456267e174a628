/*
 * Builds a bubble from a picture and a label, and pops it up for each new line. `show` first ends
 * the timer and the tweens of the call before, then starts again from a small, transparent bubble.
 */
#include "src/ui/chatBubble.hpp"

#include "lib/kelvoEx.hpp"

namespace vemdrel {

ChatBubble::ChatBubble(const Options& options) {
    const bool isRight = options.style == Style::right;
    _IMG(isRight ? "img/ui/chatBubble_r.png" : "img/ui/chatBubble_l.png", {.parent = this, .w = 160, .h = 50});
    text = _LABEL({.font = secondFont(),
                   .fontSize = options.fontSize.value_or(_("_FONTSIZE_CHAT_BUBBLE", getFontSize()) - 1),
                   .color = "#333",
                   .maxWidth = 136},
                  {.parent = this, .x = isRight ? -5 : 5, .y = 1});
}

void ChatBubble::show(const std::string& line, bool sticky) {
    // Otherwise the timer of an earlier line would fade this one too soon, even a sticky one.
    handleShow.cancel();
    // A fade that is under way would take the new line with it.
    engine->tweens.cancel(this);
    text->setText(line);
    set(this, {.scale = 0.1, .alpha = 0, .isVisible = true});
    play(this, {.time = 500, .easing = outBack, .scale = 1, .alpha = 1});
    if (!sticky) handleShow = delay(5000, guard([this] { play(this, {.time = 1000, .alpha = 0}); }));
}

} // namespace vemdrel
