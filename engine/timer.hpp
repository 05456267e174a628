// Timers on the engine's clock.
#pragma once

#include "engine/handle.hpp"

#include <vector>

namespace vemdrel {

/// Names a timer or a tween so that it can be cancelled. Dropping it cancels nothing.
class Pending {
public:
    Pending() = default;
    explicit Pending(std::weak_ptr<bool> isRunning) : isRunning(std::move(isRunning)) {}

    void cancel() const {
        if (const auto flag = isRunning.lock()) *flag = false;
    }
    bool isActive() const {
        const auto flag = isRunning.lock();
        return flag && *flag;
    }

private:
    std::weak_ptr<bool> isRunning;
};

using Timer = Pending;

inline constexpr int kForever = -1;

/// Sixty sixtieths of a second add up to a hair less than one; a deadline is not missed by that.
inline constexpr double kClockSlack = 1e-4;

/// A timer fires on the first frame at or after its time, at most once a frame, and does not drift.
class Timers {
public:
    Timer start(double ms, Action action, int count = 1);
    std::size_t count() const { return timers.size(); }

    void update(double now);
    void clear();

private:
    struct Entry;
    std::vector<Ref<Entry>> timers;
};

} // namespace vemdrel
