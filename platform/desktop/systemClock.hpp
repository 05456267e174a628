// The computer's date and time.
#pragma once

#include "platform/clock.hpp"

namespace vemdrel {

class SystemClock : public WallClock {
public:
    double now() const override;
    int localDate() const override;
};

} // namespace vemdrel
