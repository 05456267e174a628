/*
 * Runs actions at set times on the engine's clock. `start` returns a handle onto the entry's own
 * flag; `update` fires what is due, earliest first, then drops the entries that have stopped.
 */
#include "engine/timer.hpp"

#include "engine/engine.hpp"

namespace vemdrel {

struct Timers::Entry {
    Action action;
    double period = 0;
    double due = 0;
    int remaining = 1;
    bool isRunning = true;
};

Timer Timers::start(double ms, Action action, int count) {
    const auto entry = std::make_shared<Entry>(Entry{std::move(action), ms, engine->now() + ms, count});
    timers.push_back(entry);
    // Shares ownership with the entry but points at its flag, so the handle turns inactive once
    // the entry is gone.
    return Timer(Ref<bool>(entry, &entry->isRunning));
}

void Timers::update(double now) {
    // Collected first, because an action may start or clear timers.
    std::vector<Ref<Entry>> ripe;
    for (const auto& timer : timers)
        if (timer->due <= now + kClockSlack) ripe.push_back(timer);
    std::ranges::stable_sort(ripe, {}, &Entry::due);

    for (const auto& timer : ripe) {
        if (!timer->isRunning) continue;
        // Counted from the old deadline, not from now: a 100 ms timer that fires at 116 is next
        // due at 200.
        timer->due += timer->period;
        // A negative count skips the countdown and repeats until cancelled.
        if (timer->remaining > 0 && --timer->remaining == 0) timer->isRunning = false;
        engine->protect(timer->action);
    }
    std::erase_if(timers, [](const auto& timer) { return !timer->isRunning; });
}

void Timers::clear() {
    for (const auto& timer : std::exchange(timers, {})) timer->isRunning = false;
}

} // namespace vemdrel
