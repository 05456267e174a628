#include "lib/storyboardEx.hpp"
#include "src/match/_GM.hpp"
#include "src/scenes/room.hpp"
#include "src/ui/room/answerButton.hpp"
#include "tests/drive/run.hpp"

namespace vemdrel {

std::set<std::string> Driver::monkey(int actions) {
    TestNetwork& network = handset().network;
    const auto before = std::tuple(handset().device.exitRequests, network.isOffline, network.latency);
    std::set<std::string> visited;
    // A restless monkey gives every match up.
    const bool isKeen = roll(3) > 0;
    for (int done = 0; done < actions; ++done) {
        isKeen&& top() == "room" && roll(20) > 0 ? playAlong() : monkeyAround();
        // Often too short for what the last action started, which is where faults hide.
        wait(roll(4) == 0 ? 0 : roll(400));
        visited.insert(top());
    }
    std::tie(handset().device.exitRequests, network.isOffline, network.latency) = before;
    return visited;
}

/// The standard's distributions differ from one library to the next; a remainder does not.
int Driver::roll(int sides) { return static_cast<int>(run->monkeyDice() % sides); }

Vec2 Driver::anywhere() {
    const Vec2 size = engine->screen.size;
    return {(roll(1000) / 1000.0 - 0.5) * size.x, (roll(1000) / 1000.0 - 0.5) * size.y};
}

/// Most buttons carry a text, so aiming at texts gets much further than blind taps.
Vec2 Driver::anyTarget() {
    const Ref<Group> alert = handset().controls.alert();
    const Ref<Group> front = alert || top().empty() ? alert : storyboard->getScene(top());
    const auto targets = visibleTexts(front && roll(4) > 0 ? *front : engine->screen.root());
    return targets.empty() ? anywhere() : targets[roll(static_cast<int>(targets.size()))].point;
}

void Driver::tapAnything() {
    handset().tap(roll(3) == 0 ? anywhere() : anyTarget());
    checkErrors();
}

/// No boss is beaten by luck alone.
void Driver::playAlong() {
    const auto room = storyboard->getScene<Room>();
    if (handset().runUntil([&] { return room->isAwaitingAnswer(); }, 3000))
        handset().tap(room->btnAns[_GM->getQuiz()->a]);
    else
        handset().tap(Vec2{});
}

void Driver::monkeyAround() {
    const int choice = roll(100);
    if (choice < 70) {
        tapAnything();
    } else if (choice < 78) {
        const Vec2 start = anywhere(), end = anywhere();
        handset().drag(start, end, 50 + roll(500));
    } else if (choice < 85) {
        // A finger that stays down reaches its button even after the screen has been locked or has changed.
        const Vec2 point = anyTarget();
        handset().touch(TouchEvent::Phase::began, point);
        interrupt();
        wait(roll(800));
        handset().touch(TouchEvent::Phase::ended, point);
    } else {
        interrupt();
    }
}

void Driver::interrupt() {
    constexpr std::array kLatencies{0, 0, 0, 100, 400, 1500, 5000, 30'000};
    constexpr std::array kSecondsAway{0, 1, 3, 5, 10, 15, 25, 600, 90'000, -300};
    const int choice = roll(100);
    if (choice < 40) {
        back();
    } else if (choice < 70) {
        wait(roll(3000));
    } else if (choice < 90) {
        handset().network.isOffline = roll(4) == 0;
        handset().network.latency = kLatencies[roll(kLatencies.size())];
    } else {
        suspend();
        clock(kSecondsAway[roll(kSecondsAway.size())]);
        resume();
    }
}

} // namespace vemdrel
