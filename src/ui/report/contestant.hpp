// A portrait of the results scene, with the score above it and a speech bubble below.
#pragma once

#include "src/match/game.hpp"
#include "src/ui/chatBubble.hpp"
#include "src/ui/picture.hpp"

namespace vemdrel {

class Contestant : public Picture {
public:
    struct Options {
        Side side = Side::user;
    };

    explicit Contestant(const Options& options);

    Ref<ChatBubble> chatBubble;

    /// Back in its corner of the screen, silent and with a score of 0.
    void reset();
    /// To where it rests, in a second.
    void stepForward();
    Vec2 restingPlace() const { return {85 * wing, _TOP(110)}; }

    /// Moves the shown score a thirtieth of the way. False when it had arrived already.
    bool countTowards(int finalScore);

private:
    /// -1 on the left of the screen, 1 on the right.
    const double wing;
    Ref<BitmapText> score;
    int shownScore = 0;
};

} // namespace vemdrel
