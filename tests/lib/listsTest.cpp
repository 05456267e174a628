/*
 * Drives a scrolling list and a three-page pager with simulated touches and checks the resulting
 * events, positions and locks. Row callbacks and the page's own touch listener append to one
 * string, so its order shows who received a touch and when it changed hands. The list has to be
 * awake to take touches. The pager asks its listener to paint a group whenever that group gets a
 * new index.
 */
#include "frameworkFixture.hpp"
#include "lib/kelvoEx/lock.hpp"
#include "lib/ui/_SCROLLVIEW.hpp"
#include "lib/ui/_SLIDEVIEW.hpp"

namespace vemdrel {
namespace {

using enum TouchEvent::Phase;
using testing::ElementsAre;

/// Twelve rows of 100 in a viewport of 400, on a page that listens for a swipe as a scene does.
struct Lists : FrameworkFixture {
    Ref<Group> page = _GROUP({.parent = engine->screen.stage, .x = _CX, .y = _CY});
    Ref<ListView> list;
    std::string events;

    void build(bool isSlideModeEnabled = false) {
        page->removeAllChildren();
        list = _SCROLLVIEW({.width = 300, .height = 400, .isSlideModeEnabled = isSlideModeEnabled}, {.parent = page});
        for (int i = 0; i < 12; ++i) {
            const auto note = [this, i](const char* name) {
                return [=, this] { events += fmt::format("{}{} ", name, i); };
            };
            const auto row = _GROUP({.parent = list, .x = 150, .y = 50.0 + i * 100}, {_RECT({.w = 300, .h = 100})});
            list->addRow(row, {.touchStart = note("start"), .touchCancel = note("cancel"), .touchEnd = note("end")});
        }
        list->wakeup();
        step();
        events.clear();
    }

    Lists() {
        page->touch.connect([this](const TouchEvent& event) {
            if (event.phase != moved) events += event.phase == began ? "page-began " : "page-ended ";
            return true;
        });
        build();
    }

    double position() const { return list->getScrollPosition().y; }
};

TEST_F(Lists, ATapActsAfterALockedPause) {
    // The viewport's top is at -200, so -50 lies 150 down the content, inside row 1, which spans
    // 100 to 200.
    tap({0, -50});
    EXPECT_EQ(events, "start1 ");
    EXPECT_TRUE(isScreenLocked());
    run(200);
    EXPECT_EQ(events, "start1 end1 ");
    EXPECT_FALSE(isScreenLocked());
}

TEST_F(Lists, HowFarTheFingerGoesDecidesWhoGetsTheTouch) {
    // Paths are offsets from the press. After a hold of 300 the row has had its start; a still
    // release or a sideways drift brings a second start and then the end, while 10 of vertical
    // movement cancels. In slide mode 25 sideways passes the touch to the page, unless a vertical
    // move of 1 came first and fixed the direction.
    const struct {
        bool isSlideMode;
        std::vector<Vec2> path;
        const char* expected;
    } cases[] = {{false, {}, "start1 start1 end1 "},
                 {false, {{0, 10}}, "start1 cancel1 "},
                 {false, {{50, 5}}, "start1 start1 end1 "},
                 {true, {{25, 0}}, "start1 cancel1 page-ended "},
                 {true, {{0, 1}, {25, 1}}, "start1 cancel1 "}};
    for (const auto& [isSlideMode, path, expected] : cases) {
        build(isSlideMode);
        const double startTime = engine->now();
        Vec2 finger{0, -50};
        touch(began, finger);
        run(300);
        for (const Vec2 offset : path) touch(moved, finger = Vec2{0, -50} + offset), step();
        touch(ended, finger);
        run(1500);
        EXPECT_EQ(events, expected);
        EXPECT_EQ(list->timeTouchStart, startTime);
        EXPECT_EQ(position(), 0);
    }
}

TEST_F(Lists, ASwipeHandedToThePageReportsNoStopAndLeavesTheNextTapToTheRows) {
    build(true);
    int stops = 0;
    list->stopped.connect([&](const ScrollEvent&) { ++stops; });
    touch(began, {0, -50});
    touch(moved, {25, -50});
    step();
    touch(ended, {25, -50});
    run(500);
    EXPECT_EQ(stops, 0);
    events.clear();
    tap({0, -50});
    run(300);
    EXPECT_EQ(events, "start1 end1 ");
}

TEST_F(Lists, AFlingGlidesOnAndAPressOnlyStopsIt) {
    drag({0, 100}, {0, -20}, 120);
    const double released = position();
    run(100);
    EXPECT_LT(position(), released - 50);

    events.clear();
    const double caught = position();
    // A press during the glide catches the list and reaches no row, so the next tap is the first
    // to start one.
    tap({0, 0});
    run(500);
    EXPECT_EQ(position(), caught);
    EXPECT_EQ(events, "");
    tap({0, 0});
    EXPECT_THAT(events, testing::StartsWith("start"));
}

TEST_F(Lists, ContentStretchesPastEitherEndAndSettlesOnIt) {
    touch(began, {0, -100});
    for (const double y : {-90, 10}) touch(moved, {0, y}), step();
    // The first 10 count in full because the content is still at its end; the next 100 begin past
    // it and are halved to 50.
    EXPECT_EQ(position(), 10 + 50);
    touch(ended, {0, 10});
    run(3000);
    EXPECT_EQ(position(), 0);

    std::vector<double> stops;
    list->stopped.connect([&](const ScrollEvent& event) { stops.push_back(event.y); });
    // Centring content y 900 in a viewport of 400 gives 200 - 900 = -700. The lowest rest position
    // is 400 - 1200 = -800, where the drag and its fling come to rest.
    list->scrollTo({.pos = ScrollPos::center, .y = 900, .time = 0});
    drag({0, 100}, {0, 20}, 80);
    run(5000);
    EXPECT_EQ(stops.front(), -700);
    EXPECT_EQ(stops.back(), -800);

    // One row fewer makes the content 1100 long, so the lowest position rises to 400 - 1100 =
    // -700.
    list->rows().back()->removeSelf();
    run(3000);
    EXPECT_EQ(position(), -700);
}

TEST_F(Lists, TheBottomIsWhereTheScrollHeightSetByHandEnds) {
    list->setScrollHeight(2000);
    run(10);
    list->scrollTo({.pos = ScrollPos::bottom, .time = 0});
    EXPECT_EQ(position(), 400 - 2000);
}

TEST_F(Lists, ASecondPressDuringADragLeavesItsStartAlone) {
    touch(began, {0, 0});
    touch(moved, {0, -10});
    step();
    // This second press lies 200 above the first. If it replaced the drag's start, the move to -20
    // would be measured from -200 and the list would jump.
    list->takeFocus({.y = engine->screen.size.y / 2 - 200, .time = engine->now()});
    touch(moved, {0, -20});
    step();
    EXPECT_EQ(position(), -20);
}

TEST_F(Lists, PhysicsFollowTheLengthOfTheContent) {
    const auto tuning = Momentum::Tuning::of(400, 1200, 480);
    EXPECT_NEAR(tuning.maxVelocity, 1.3333, 1e-4);
    EXPECT_NEAR(tuning.friction, 0.967282, 1e-6);
    EXPECT_DOUBLE_EQ(tuning.maxMovementY, 25);
    EXPECT_EQ(Momentum::Tuning::of(280, 280, 480).maxVelocity, 0.45);
    EXPECT_EQ(Momentum::Tuning::of(400, 20000, 480).friction, 0.985);
}

TEST_F(Lists, SleepLeavesNoPressOrGlideBehind) {
    drag({0, 100}, {0, -20}, 120);
    list->sleep();
    events.clear();
    tap({0, 0});
    EXPECT_EQ(events, "page-began page-ended ");

    list->scrollTo({.pos = ScrollPos::top, .time = 0});
    list->wakeup();
    drag({0, 100}, {0, -20}, 120);
    // Sleeping in mid-glide has to end the glide, or the tap after waking would just catch it and
    // start no row.
    list->sleep();
    list->wakeup();
    events.clear();
    tap({0, 0});
    EXPECT_THAT(events, testing::StartsWith("start"));
}

TEST_F(Lists, ARowRemovedBeforeItActsStillGivesTheLockBack) {
    tap({0, -50});
    page->removeSelf();
    // The exchange drops the fixture's own reference, so a list still alive at the end would be
    // held by something left pending.
    const std::weak_ptr<ListView> remains = std::exchange(list, nullptr);
    run(300);
    EXPECT_EQ(events, "start1 ");
    EXPECT_FALSE(isScreenLocked());
    EXPECT_TRUE(remains.expired());
}

/// Pages 1 to 3.
struct Pager : FrameworkFixture {
    Ref<SlideView> pager = _SLIDEVIEW({}, {.parent = engine->screen.stage, .x = _CX, .y = _CY});
    std::vector<int> painted;

    Pager() {
        pager->repaint.connect([this](const SlideEvent& event) {
            painted.push_back(event.idx);
            event.group->removeAllChildren();
            // An index outside 1 to 3 leaves its group empty, which marks the ends: a swipe
            // towards it springs back.
            if (event.idx >= 1 && event.idx <= 3) _RECT({.parent = event.group, .wh = 200});
        });
        pager->init(1);
    }
};

TEST_F(Pager, AQuickSwipeSlidesAndRecyclesThePageLeftBehind) {
    const auto first = pager->getPage(0);
    drag({50, 0}, {-50, 0}, 200);
    run(300);
    EXPECT_THAT(painted, ElementsAre(1, 0, 2, 3));
    // Groups are reused: the one of page 0, now two pages away, becomes page 3 and moves to the
    // right of page 2.
    EXPECT_EQ(pager->getPage(3), first);
    EXPECT_EQ(std::tuple(pager->getPage(1)->x, pager->getPage(2)->x, first->x), std::tuple(-_W, 0, _W));

    drag({-50, 0}, {50, 0}, 200);
    run(300);
    EXPECT_EQ(pager->activePageIdx(), 1);
}

TEST_F(Pager, AReleaseDuringASlideLeavesTheDragToBeEndedByTheNextTouch) {
    touch(began, {0, 0});
    pager->moveNext();
    touch(ended, {0, 0});
    run(300);
    ASSERT_EQ(pager->activePageIdx(), 2);

    // It still counts from the first press, so this swipe is slow.
    drag({50, 0}, {-50, 0}, 200);
    run(300);
    EXPECT_EQ(pager->activePageIdx(), 2);
    drag({50, 0}, {-50, 0}, 200);
    run(300);
    EXPECT_EQ(pager->activePageIdx(), 3);
}

TEST_F(Pager, ASlowSwipeOrOnePastTheEndSpringsBack) {
    // The first swipe covers enough distance but takes 1000. The second is quick but heads before
    // page 1, where nothing is, so the page follows by half of the 100.
    for (const auto& [distance, ms] : {std::pair{-100.0, 1000}, {100.0, 200}}) {
        drag({0, 0}, {distance, 0}, ms);
        EXPECT_NEAR(pager->getPage(1)->x, distance > 0 ? 50 : -100, 12);
        EXPECT_TRUE(isScreenLocked());
        run(250);
        EXPECT_EQ(pager->getPage(1)->x, 0);
        EXPECT_FALSE(isScreenLocked());
    }
}

} // namespace
} // namespace vemdrel
