/*
 * Follows a touch through the display tree: which objects hear it, in what order, and what stops
 * it. Listeners made by listen write their names into one shared list when a touch begins, and tap
 * empties that list, sends a begin and an end, and returns it. Later tests cover focus,
 * suspension, and objects that are removed from within their own callbacks.
 */
#include "engineFixture.hpp"

namespace vemdrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchEvent::Phase;

class Touches : public EngineTest {
protected:
    std::vector<std::string> heard;

    void listen(DisplayObject& object, const std::string& name, bool handles = false) {
        object.touch.connect([this, name, handles](const TouchEvent& event) {
            // The end of a tap arrives here as well, so recording just the beginning gives one
            // entry a tap.
            if (event.phase == began) heard.push_back(name);
            return handles;
        });
    }

    // The result refers to the shared list, so the next tap overwrites it.
    const std::vector<std::string>& tap(Vec2 point) {
        heard.clear();
        own.screen.touch(began, point);
        own.screen.touch(ended, point);
        return heard;
    }
};

TEST_F(Touches, GoToTheTopmostThenItsAncestorsThenBeneathUntilHandled) {
    listen(*box(stage, {50, 50}, {100, 100}), "floor");
    listen(*box(stage, {50, 50}, {100, 100}), "rug", true);
    const auto table = stage.add(std::make_shared<Group>());
    listen(*table, "table");
    listen(*box(*table, {50, 50}, {40, 40}), "plate");
    listen(*box(*table, {50, 50}, {10, 10}), "pea");
    // The pea lets the touch go on to its group before the plate beneath gets it. The group is not
    // told twice, and the rug handles the touch, so the floor hears nothing.
    EXPECT_THAT(tap({50, 50}), ElementsAre("pea", "table", "plate", "rug"));
    EXPECT_THAT(tap({5, 5}), ElementsAre("rug"));
}

TEST_F(Touches, PassThroughAPictureLaidOverOthersForItsLooks) {
    listen(*box(stage, {50, 50}, {100, 100}), "list", true);
    const auto scene = stage.add(std::make_shared<Group>());
    listen(*scene, "scene", true);
    // The glaze has no listener, yet being hit is enough to bring in its scene, which handles the
    // touch. Once it lets touches through, nothing in the scene is hit and the list is reached.
    const auto glaze = box(*scene, {50, 50}, {100, 100});
    EXPECT_THAT(tap({50, 50}), ElementsAre("scene"));
    glaze->isTouchThrough = true;
    EXPECT_THAT(tap({50, 50}), ElementsAre("list"));
}

TEST_F(Touches, ReachAHiddenObjectOnlyOnRequestAndNeverThroughAHiddenGroupOrAClip) {
    const auto window = clipper(stage, {50, 50}, {20, 20});
    const auto ghost = box(*window, {}, {100, 100});
    listen(*ghost, "ghost");
    ghost->alpha = 0;
    EXPECT_THAT(tap({50, 50}), IsEmpty());
    ghost->isHitTestable = true;
    EXPECT_THAT(tap({50, 50}), ElementsAre("ghost"));
    // The clip spans 40 to 60, so this point lies on the ghost but outside what the window lets
    // through.
    EXPECT_THAT(tap({70, 50}), IsEmpty());
    window->alpha = 0;
    EXPECT_THAT(tap({50, 50}), IsEmpty());
}

TEST_F(Touches, StayWithTheFocusAndAreWithdrawnOnSuspension) {
    const auto knob = box(stage, {10, 10}, {10, 10});
    std::vector<TouchEvent::Phase> phases;
    int taps = 0;
    knob->tap.connect([&](const TouchEvent&) { return ++taps > 0; });
    knob->touch.connect([&](const TouchEvent& event) {
        // Focus sends the move at (90, 90) to the knob, although the knob spans only 5 to 15.
        own.screen.setFocus(knob);
        phases.push_back(event.phase);
        EXPECT_EQ(event.xStart, 10);
        return true;
    });
    own.screen.touch(began, {10, 10});
    own.screen.touch(moved, {90, 90});
    own.suspend();
    own.resume();
    // Suspension has already cancelled this touch, so its end must neither reach the knob nor
    // count as a tap.
    own.screen.touch(ended, {10, 10});
    tap({90, 90});
    EXPECT_THAT(phases, ElementsAre(began, moved, cancelled));
    EXPECT_EQ(taps, 0);
    tap({10, 10});
    EXPECT_EQ(taps, 1);
}

TEST_F(Touches, AnObjectMayRemoveItsWholeGroupFromInsideItsOwnCallbacks) {
    const int before = DisplayObject::liveCount();
    const std::function<void(Shape&, Action)> hooks[] = {
        [](Shape& shape, const Action& action) {
            // The comma runs the action and then returns false, which leaves the touch unhandled.
            shape.touch.connect([action](const TouchEvent&) { return action(), false; });
        },
        [](Shape& shape, Action action) {
            engine->tweens.start(&shape, {.time = 20, .onComplete = std::move(action)});
        },
        [](Shape&, Action action) { engine->timers.start(10, std::move(action), 3); },
    };
    for (const auto& hook : hooks) {
        int calls = 0;
        int removals = 0;
        // A raw pointer, so that the test holds no reference that would keep the shape alive and
        // upset the final count.
        Shape* shape = box(*stage.add(std::make_shared<Group>()), {50, 50}, {50, 50}).get();
        shape->removed.connect([&] { ++removals; });
        // The touch hook would fire at both begin and end and the timer three times, so the guard
        // has to stop calls after the removal. The write to x comes after the group has gone, so
        // the shape must last until the callback returns.
        hook(*shape, shape->guard([&calls, shape] {
            shape->parent()->removeSelf();
            shape->x = ++calls;
        }));
        tap({50, 50});
        run(100);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(removals, 1);
        EXPECT_EQ(DisplayObject::liveCount(), before);
    }
}

} // namespace
} // namespace vemdrel
