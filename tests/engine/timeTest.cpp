/*
 * Steps the engine's clock by hand and checks what depends on it: timers, tweens and particles,
 * with the easing curves tested on their own. Since run moves in frames of 10 ms, things happen at
 * the end of the frame in which they fall due, and the expected times are such frame ends.
 */
#include "engine/particles.hpp"
#include "engineFixture.hpp"

namespace vemdrel {
namespace {

using testing::ElementsAre;
using Time = EngineTest;

TEST_F(Time, ATimerDoesNotDriftAndFiresAtMostOnceAFrame) {
    std::vector<double> fired;
    own.timers.start(
        25, [&] { fired.push_back(own.now()); }, 6);
    run(100);
    own.frame(1000);
    run(50);
    // Due times are 25, 50, 75, 100, 125 and 150. The long frame to 1100 passes the last two but
    // fires one of them, and the other follows a frame later.
    EXPECT_THAT(fired, ElementsAre(30, 50, 80, 100, 1100, 1110));
    EXPECT_EQ(own.timers.count(), 0U);
}

TEST_F(Time, ATimerThatThrowsOrCancelsAnotherLeavesTheFrameRunning) {
    std::vector<std::string> events;
    own.unhandledError.connect([&](const std::string& what) { events.push_back(what); });
    const Timer late = own.timers.start(9, [&] { events.emplace_back("late"); });
    own.timers.start(1, [] { throw std::runtime_error("broken"); });
    // All three timers fall due in the first frame. This one, due at 2, must run before the one
    // due at 9 to cancel it, although that was started earlier. A delay of 0 set inside a frame
    // waits for the next.
    own.timers.start(2, [&] {
        late.cancel();
        own.timers.start(0, [&] { events.emplace_back("next frame"); });
    });
    run(10);
    EXPECT_THAT(events, ElementsAre("broken"));
    run(10);
    EXPECT_THAT(events, ElementsAre("broken", "next frame"));
}

TEST_F(Time, ATweenStartsFromWhereItsDelayFindsTheObjectAndTheLaterOneWritesLast) {
    const auto shape = box(stage, {0, 0}, {10, 10});
    own.tweens.start(shape, {.delay = 100, .x = 200, .width = 20});
    // Set after the start but within the delay, so the tween must run from 100 and not from 0. At
    // 350 ms it is 250 ms into its default 500, halfway to 200.
    shape->x = 100;
    run(350);
    EXPECT_DOUBLE_EQ(shape->x, 150);
    EXPECT_DOUBLE_EQ(shape->width(), 15);

    own.tweens.start(shape, {.time = 100, .x = 0});
    run(100);
    EXPECT_DOUBLE_EQ(shape->x, 0);
    run(200);
    // The first tween was still running beneath the second, and ends at 600 ms.
    EXPECT_DOUBLE_EQ(shape->x, 200);
}

TEST_F(Time, StandsStillWhileSuspended) {
    const auto shape = box(stage, {0, 0}, {10, 10});
    own.tweens.start(shape, {.x = 500});
    own.suspend();
    run(1000);
    own.resume();
    run(10);
    // 500 units in 500 ms make 10 for the one frame after resuming.
    EXPECT_DOUBLE_EQ(shape->x, 10);
}

TEST(Easings, RunFromNoughtToOneWithoutAJump) {
    for (const Easing easing : {linear, inQuad, outQuad, inOutQuad, inCubic, outCubic, inSine, outSine, inOutSine,
                                outExpo, inBack, outBack, outBounce, outElastic}) {
        EXPECT_NEAR(easing(0), 0, 1e-9);
        EXPECT_NEAR(easing(1), 1, 1e-9);
        // A step of a thousandth may change the value by 0.02 at most, which leaves room for steep
        // curves but not for a jump.
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(easing(i / 1000.0), easing((i + 1) / 1000.0), 0.02);
    }
}

TEST_F(Time, AnEmitterKeepsItsRateAndItsParticlesLeaveWithTheScreenUnlessAFieldTurnsThem) {
    Particles& particles = *own.particles;
    particles.defineType("spark", {.images = {"img/particle/flare.png"}, .size = {4, 4}, .speed = {100}, .life = 5000});
    const auto spray = [&] {
        auto emitter = particles.createEmitter("jet", {.x = 50, .y = 99, .emissions = {{"spark", 20, 500, 100}}});
        emitter->start();
        return emitter;
    };
    const auto first = spray();
    run(100);
    EXPECT_EQ(first->particleCount(), 0U);
    run(800);
    // 20 a second for 500 ms make 10. At 100 units a second they cross the screen in about one
    // second, long before their life of 5000 ms is over.
    EXPECT_EQ(first->particleCount(), 10U);
    run(800);
    EXPECT_EQ(first->particleCount(), 0U);

    particles.createField("brake", {.x = 50, .y = 0, .direction = 180, .strength = 20, .radius = 50})->isEnabled = true;
    const auto second = spray();
    EXPECT_TRUE(first->isRemoved()) << "a name has one emitter";
    run(1700);
    EXPECT_EQ(second->particleCount(), 10U);
    second->removeSelf();
    EXPECT_EQ(particles.emitter("jet"), nullptr);
}

} // namespace
} // namespace vemdrel
