// The versus intro: the badge slams down, both players' stakes fly in, and the prize counts up.
#pragma once

#include "lib/uiEx.hpp"
#include "src/ui/coinStream.hpp"

namespace vemdrel {

class ForceField;

class LookupAnimation : public Group {
public:
    LookupAnimation();

    void reset();
    /// Takes about three seconds, so call it inside a task.
    void play(double prize);

private:
    void slamBadge();
    void countUp(double prize);
    void stop();

    CoinStream user, rival;
    Ref<ForceField> fieldUser, fieldRival;
    Ref<Image> vs;
    Ref<BitmapText> label;
};

} // namespace vemdrel
