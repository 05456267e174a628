/*
 * Exercises the cooperative tasks that game code runs in. _SYNC queues a function, which starts
 * with the next frame, _WAIT hands control back until a later frame, and _CANCEL unwinds a task
 * from where it waits. The tests drive the frames themselves, with step() for a single one and
 * run() for a stretch of time. The fixture demands an empty error list at the end, so a test that
 * provokes errors has to take them out.
 */
#include "frameworkFixture.hpp"
#include "lib/kelvoEx/timing.hpp"

namespace vemdrel {
namespace {

using testing::ElementsAre;
using Tasks = FrameworkFixture;

TEST_F(Tasks, TakeOneStepAFrameBeginningWithTheNext) {
    std::string trace;
    _SYNC([&] {
        trace += "a";
        // Started in the first frame, the inner task runs in the second, after the outer one has
        // added its "b". That gives "bx" in the trace.
        _SYNC([&] { trace += "x"; });
        _WAIT();
        trace += "b";
        _WAIT(0);
        trace += "c";
    });
    // An empty function makes no task, so the total stays at 1.
    _SYNC({});
    EXPECT_EQ(_CO->total(), 1);
    // Each bar marks the start of a frame. The fourth has nothing after it, as the task ended in
    // the third.
    for (int frame = 0; frame < 4; ++frame) trace += "|", step();
    EXPECT_EQ(trace, "|a|bx|c|");
    EXPECT_EQ(_CO->total(), 0);
}

TEST_F(Tasks, WaitOnlyWhileAServiceOrAConditionSaysSo) {
    struct Dialog {
        bool isWaiting = false;
    };
    const auto dialog = std::make_shared<Dialog>();
    int reached = 0;
    _SYNC([&] {
        // Neither this wait nor the next has anything to wait for, so both return within the same
        // frame and the first step already reaches 1.
        _WAIT(dialog);
        _WAIT([] { return false; });
        reached = 1;
        dialog->isWaiting = true;
        _WAIT(*dialog);
        reached = 2;
    });
    step();
    EXPECT_EQ(reached, 1);
    run(500);
    EXPECT_EQ(reached, 1);
    dialog->isWaiting = false;
    step();
    EXPECT_EQ(reached, 2);
}

TEST_F(Tasks, CancellingUnwindsWithoutRunningTheRest) {
    // Expires when the task's local variable is destroyed, which shows that cancelling really
    // unwinds the stack.
    std::weak_ptr<int> local;
    const Task waiting = _SYNC([&] {
        const auto owned = std::make_shared<int>();
        local = owned;
        // The cancellation has to pass through protect(). If it were caught there like an error,
        // the task would go on to the failure below.
        engine->protect([] { _WAIT(100); });
        ADD_FAILURE();
    });
    Task suicide = _SYNC([&] {
        // The handle is already assigned here, because the body does not run before the next
        // frame.
        _CANCEL(suicide);
        ADD_FAILURE();
    });
    // Cancelled before its first frame, a task does not start at all.
    _CANCEL(_SYNC([] { ADD_FAILURE(); }));
    step();
    EXPECT_TRUE(waiting.isActive());
    _CANCEL(waiting);
    step();
    EXPECT_TRUE(local.expired());
    EXPECT_EQ(_CO->total(), 0);
    // The task has ended by now, and cancelling it again must be accepted.
    _CANCEL(waiting);
}

TEST_F(Tasks, AnErrorEndsOnlyItsOwnTask) {
    int steps = 0;
    for (int round = 0; round < 3; ++round) {
        _SYNC([] {
            _WAIT();
            throw std::runtime_error("broken");
        });
        _SYNC([&] { _WAIT(), _WAIT(), ++steps; });
        run(100);
    }
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(_CO->total(), 0);
    // Takes the errors out as it checks them, or the fixture would fail the test afterwards.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("broken", "broken", "broken"));
    // Outside a task there is nothing to suspend, so waiting is a logic error.
    EXPECT_THROW(_WAIT(), std::logic_error);
}

TEST_F(Tasks, ShuttingDownUnwindsThemAllAndDropsTheirRequests) {
    const auto shared = std::make_shared<int>();
    network.latency = 5000;
    for (int i = 0; i < 200; ++i) {
        _SYNC([&] {
            // Each request keeps a copy of the pointer in its callback. With a latency of 5000 all
            // are still under way at shutdown, and a use count of 1 then proves that every
            // callback was released.
            http->request({.url = "http://example.com/", .onComplete = [kept = shared](auto&) { ADD_FAILURE(); }})
                .listen();
        });
    }
    run(100);
    // The fixture shuts down once more after the test, so a second call has to be possible.
    framework.shutDown();
    EXPECT_EQ(shared.use_count(), 1);
    EXPECT_TRUE(network.isIdle());
}

TEST_F(Tasks, SpeedDividesWaitsTimersAndEveryStepOfASequence) {
    frameworkSettings->speed = 2;
    const auto box = engine->screen.stage->add(std::make_shared<Group>());
    std::map<std::string, std::vector<double>> times;
    const auto note = [&](const char* name) { return [&, name] { times[name].push_back(engine->now()); }; };
    _SYNC([&] { _WAIT(500), note("wait")(); });
    delay(1000, note("delay"));
    loop(400, note("loop"), 2);
    // The delay and the three steps add up to 200 + 400 + 200 + 200 = 1000, which double speed
    // brings down to 500.
    play(box, {{.delay = 200, .time = 400, .x = 10}, {.time = 200, .y = 20}, {.time = 200, .x = 0}}, note("steps"));
    run(1000);

    // Accepts from 1 ms early to 35 ms late, which leaves room for about two frames.
    const auto near = [](double ms) { return testing::DoubleNear(ms + 17, 18); };
    EXPECT_THAT(times["wait"], ElementsAre(near(267)));
    EXPECT_THAT(times["delay"], ElementsAre(near(500)));
    EXPECT_THAT(times["loop"], ElementsAre(0, near(200), near(400)));
    EXPECT_THAT(times["steps"], ElementsAre(near(500)));
    EXPECT_EQ((Vec2{box->x, box->y}), (Vec2{0, 20}));
}

} // namespace
} // namespace vemdrel
