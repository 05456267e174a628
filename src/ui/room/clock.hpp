// The round's countdown, inside two rings that drain until their side has answered.
#pragma once

#include "lib/uiEx.hpp"

namespace vemdrel {

class RoundClock : public Group {
public:
    RoundClock();

    /// Fills both rings. Without `seconds` the countdown is as long as the last.
    void reset(std::optional<int> seconds = {});
    /// Spins, unless quiet.
    void setLabel(int seconds, bool quiet = false);
    /// Each drains its ring, over the coming second, to where it stands after `elapsed` seconds.
    void seGaugeUser(int elapsed, bool instant = false) { drain(imgUser, elapsed, instant); }
    void seGaugeRival(int elapsed, bool instant = false) { drain(imgRival, elapsed, instant); }

private:
    Ref<Group> addRing(Color tint, BlendMode blend);
    void drain(const Ref<Group>& ring, int elapsed, bool instant) const;

    int timeTotal = 10;
    Ref<Group> imgRival, imgUser;
    Ref<BitmapText> label;
};

} // namespace vemdrel
