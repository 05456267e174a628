/*
 * Puts widgets on a storyboard, feeds them touches and simulated time, and checks what comes of
 * it. Handlers made by the fixture write into one event log, which a test compares with the
 * expected order of calls. The tests without touches build a widget from its options or setters
 * and read back its place, size, colour or texture.
 */
#include "frameworkFixture.hpp"
#include "lib/kelvoEx.hpp"
#include "lib/ui/_IMG_BUTTON.hpp"
#include "lib/ui/_PROGRESS.hpp"
#include "lib/ui/_SCROLLVIEW.hpp"
#include "lib/ui/_SPACING_LABEL.hpp"

namespace vemdrel {
namespace {

using testing::ElementsAre;
using enum TouchEvent::Phase;

struct UiKit : FrameworkFixture {
    std::vector<std::string> events;
    const SetOptions centred{.parent = storyboard->root};

    Action noting(const std::string& what) {
        // The lock is asked about when the action runs, not when it is made.
        return [this, what] { events.push_back(what + (isScreenLocked() ? " locked" : "")); };
    }

    template <class Options>
    Options watched(Options options) {
        options.onPress = noting("press");
        options.onCancel = noting("cancel");
        options.onRelease = noting("release");
        return options;
    }

    /// Presses at the centre, strays to the side, comes back and lets go.
    std::vector<std::string> strayTo(double x) {
        touch(began, {0, 0});
        touch(moved, {x, 0});
        touch(moved, {0, 0});
        touch(ended, {0, 0});
        run(50);
        return std::exchange(events, {});
    }
};

TEST_F(UiKit, EachKindOfButtonActsOnAReleaseUnlessTheFingerLeftIt) {
    // Half of 80 plus an edge of 10 puts the round button's limit 50 from the centre; half of 98
    // puts the others' at 49. So 48 is within all three and 51 outside. The first two report a
    // cancel even before a release that counts.
    const std::pair<Ref<DisplayObject>, std::vector<std::string>> kinds[] = {
        {_BUTTON(watched(RoundButton::Options{.width = 80, .cancelEdge = {10, 10}}), centred),
         {"press", "cancel", "release locked"}},
        {_BUTTON(watched(ImageButton::Options{.path = {"img/ui/btn_default.png"}, .width = 98}), centred),
         {"press", "cancel", "release"}},
        {_RECT(watched(SetOptions{.parent = storyboard->root, .wh = 98})), {"press", "release"}},
    };
    for (const auto& [button, expected] : kinds) {
        // All three lie on the same spot, so the one under test must be on top to get the touch.
        button->toFront();
        EXPECT_EQ(strayTo(48), expected);
        EXPECT_THAT(strayTo(51), ElementsAre("press", "cancel"));
        EXPECT_FALSE(isScreenLocked());
    }
}

TEST_F(UiKit, APictureButtonTakesOneCaptionColourForAllLooksAndAShortListOverTheDefaults) {
    // The expected pair is the caption at rest and while pressed. A lone colour serves both, but a
    // list of one leaves the pressed look at its default.
    const std::pair<ImageButton::Captions, std::pair<Color, Color>> cases[] = {
        {"#f00", {"#f00", "#f00"}},
        {{"#f00"}, {"#f00", {100, 100, 100}}},
        {{"#f00", "#00f"}, {"#f00", "#00f"}},
    };
    for (const auto& [colors, looks] : cases) {
        const auto button = _IMG_BUTTON({.path = {"img/ui/btn_default.png"}, .color = colors}, centred);
        const Color normal = button->label->label->color();
        touch(began, {0, 0});
        EXPECT_EQ(std::pair(normal, button->label->label->color()), looks);
        touch(ended, {0, 0});
        button->removeSelf();
    }
}

TEST_F(UiKit, ATriggerHoldsTheLockUntilTheActionHasRunWhateverBecomesOfTheButton) {
    const auto button = _ROUND_BUTTON(watched(RoundButton::Options{.isAutoCancel = false}), centred);
    button->trigger(200);
    // 180 ms fall short of the 200 asked for; the next 60 pass it with the button already gone.
    run(180);
    EXPECT_THAT(events, ElementsAre("press locked"));
    button->removeSelf();
    run(60);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("press locked", "release locked"));

    _ROUND_BUTTON({.onRelease = noting("hidden")}, {.isVisible = false})->trigger();
    _ROUND_BUTTON({.onRelease = [] { throw std::runtime_error("broken"); }})->trigger();
    run(50);
    EXPECT_THAT(events, ElementsAre());
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("broken"));
    EXPECT_FALSE(isScreenLocked());
}

TEST_F(UiKit, AButtonInAListHandsADragToIt) {
    const auto list = _SCROLLVIEW({.width = 200, .height = 200}, centred);
    _RECT({.parent = list, .x = 100, .y = 500, .w = 200, .h = 1000});
    _ROUND_BUTTON(watched(RoundButton::Options{.isScrollEnabled = true}), {.parent = list, .x = 100, .y = 100});
    list->wakeup();
    run(50);
    drag({0, 0}, {0, -80});
    EXPECT_THAT(events, ElementsAre("press", "cancel"));
    EXPECT_LT(list->getScrollPosition().y, -50);
}

TEST_F(UiKit, EdgesPlaceAnObjectByItsSizeBeforeScaling) {
    // The right edge wins over the left. Half the unscaled width gives x = _CX - 20, and 10 from
    // the top plus half of 20 gives -_CY + 20; the scale shows only in the bounds.
    const auto shape = _RECT({.top = _TOP(10), .left = 0, .right = _RIGHT(), .w = 40, .wh = 20, .scale = 2});
    EXPECT_EQ((Vec2{shape->x, shape->y}), (Vec2{_CX - 20, -_CY + 20}));
    EXPECT_EQ(shape->boundsInParent().size(), (Vec2{80, 40}));
}

TEST_F(UiKit, ABorderColourCountsOnlyWithItsWidth) {
    EXPECT_EQ(_RECT({.w = 10, .borderColor = "#f00"})->strokeColor, Color());
    const auto framed = _RECT({.w = 10, .border = 2, .borderColor = "#f00"});
    EXPECT_EQ(std::tuple(framed->strokeWidth, framed->strokeColor), std::tuple(2.0, Color("#f00")));
}

TEST_F(UiKit, ASlotKeepsAGivenSizeAndEmptiesForAPictureThatDoesNotLoad) {
    const auto slot = _IMG("", {.w = 30});
    ASSERT_TRUE(slot->setImg("img/launch.jpg"));
    EXPECT_EQ(slot->localBounds().size(), (Vec2{30, 570}));

    // An error page under a picture's name: the slot must drop the old picture, not go on showing
    // it.
    fileSystem->save("<html>Not found</html>", "logo.png", Dir::tmp);
    EXPECT_FALSE(slot->setImg("logo.png", Dir::tmp));
    EXPECT_EQ(slot->texture, nullptr);
}

TEST_F(UiKit, OnlyASlotShowingAPictureTakesATintForTheNext) {
    const auto slot = _IMG("", {.w = 30, .bg = "#00f"});
    slot->setFillColor("#f00");
    ASSERT_TRUE(slot->setImg("img/launch.jpg"));
    EXPECT_EQ(slot->fillColor, Color("#00f"));
    slot->setFillColor("#0f0");
    slot->setImg("img/launch.jpg");
    EXPECT_EQ(slot->fillColor, Color("#0f0"));
}

TEST_F(UiKit, ASpacingLabelGivesEachCharacterACell) {
    // A cell is the font size plus the spacing, 20 + 4 = 24, so two columns sit at -12 and 12. The
    // multi-byte 測 counts as one character, and the odd fifth starts its row at the left.
    const auto label = _SPACING_LABEL({.text = "A測CDE", .fontSize = 20, .col = 2, .spacing = 4, .lineSpacing = 30});
    std::vector<Vec2> cells;
    for (const auto& cell : label->children()) cells.push_back({cell->x, cell->y});
    EXPECT_EQ(cells, (std::vector<Vec2>{{-12, 0}, {12, 0}, {-12, 30}, {12, 30}, {-12, 60}}));
}

TEST_F(UiKit, AProgressValueSetAtOnceIsNotUndoneByAnEarlierOne) {
    const auto progress = _PROGRESS({.width = 60, .height = 5});
    progress->setValue(100);
    run(250);
    EXPECT_NEAR(progress->bar->width(), 30, 2);
    // A seventh of 60 is 8.57, cut to 8. The first value was half drawn after 250 ms, and 500 more
    // would carry the bar on to 60 if that transition were still alive.
    progress->setValue(1, 7, true);
    run(500);
    EXPECT_EQ(progress->bar->width(), 8);
}

} // namespace
} // namespace vemdrel
