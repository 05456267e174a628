#include "tests/drive/run.hpp"

namespace vemdrel {

void Driver::monkey(int actions) {
    const int exitRequests = handset().device.exitRequests;
    for (int done = 0; done < actions; ++done) {
        monkeyAround();
        // Often too short for what the last action started, which is where faults hide.
        wait(roll(400));
    }
    handset().device.exitRequests = exitRequests;
}

/// The standard's distributions differ from one library to the next; a remainder does not.
int Driver::roll(int sides) { return static_cast<int>(run->monkeyDice() % sides); }

void Driver::monkeyAround() {
    const auto anywhere = [this] {
        const Vec2 size = engine->screen.size;
        return Vec2{(roll(1000) / 1000.0 - 0.5) * size.x, (roll(1000) / 1000.0 - 0.5) * size.y};
    };
    const int choice = roll(100);
    const Vec2 point = anywhere();

    if (choice < 45) {
        // Most buttons carry a text, so aiming at texts gets much further than blind taps.
        const auto targets = visibleTexts(engine->screen.root());
        handset().tap(targets.empty() ? point : targets[roll(static_cast<int>(targets.size()))].point);
    } else if (choice < 70) {
        handset().tap(point);
    } else if (choice < 82) {
        const Vec2 end = anywhere();
        handset().drag(point, end, 50 + roll(500));
    } else if (choice < 89) {
        back();
    } else if (choice < 97) {
        wait(roll(4000));
    } else {
        suspend();
        clock(roll(40));
        resume();
    }
}

} // namespace vemdrel
