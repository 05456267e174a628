/*
 * Adds two answer badges and a speech bubble to a portrait, mirrored by the side it stands on.
 */
#include "src/ui/room/portrait.hpp"

#include "lib/kelvoEx/timing.hpp"

namespace vemdrel {

RoomPortrait::RoomPortrait(const Options& options) {
    // On the left the badges sit at x -47 and the bubble at 5; other sides get 47 and -5.
    const double outwards = options.side == ChatBubble::Style::left ? -1 : 1;
    const SetOptions corner{.parent = this, .x = 47 * outwards, .y = -47, .wh = 34, .isVisible = false};
    imgWrong = _IMG("img/icon/pictureWrong.png", corner);
    imgCorrect = _IMG("img/icon/pictureCorrect.png", corner);
    chatBubble =
        _UI<ChatBubble>({.style = options.side}, {.parent = this, .x = -5 * outwards, .y = 96, .isVisible = false});
}

void RoomPortrait::showWrong() {
    imgWrong->isVisible = true;
    // The targets are worked out from `y` at the call, so the last step returns there.
    play(this, {{.time = 50, .y = y - 3},
                {.time = 50, .y = y + 3},
                {.time = 50, .y = y - 1},
                {.time = 50, .y = y + 1},
                {.time = 50, .y = y}});
}

} // namespace vemdrel
