/*
 * Follows scene changes and dialogs through a shared diary that the pages' handlers write to. The
 * fixture provides the diary, registers four page types and enters scene a; tests then trigger
 * changes and compare the entries. settle runs time forward until the screen is unlocked and _CO
 * has nothing left, then hands over the diary and empties it. Further tests look at positions
 * halfway through an effect, at locks and at what remains after a removal.
 */
#include "frameworkFixture.hpp"
#include "lib/kelvoEx.hpp"
#include "lib/ui/_SCROLLVIEW.hpp"

namespace vemdrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

inline constinit Service<Diary> diary;

/// Notes each of its handlers. `letter` only makes the types differ.
template <char letter>
class Page : public Scene {
public:
    struct Params {
        bool isAutoRemove = false;
    } params;
    Ref<Shape> ground;

    void createScene() override {
        note("create");
        ground = _RECT({.w = _W, .h = _H});
    }
    void willEnterScene() override {
        note("will");
        // Of the dialogs shown in these tests, the one given true is destroyed once hidden, while
        // one left at false is kept.
        isAutoRemove = params.isAutoRemove;
    }
    void enterScene() override {
        note("enter");
        _WAIT(100);
    }
    void exitScene() override {
        note("exit");
        // Keeps the leaving scene and the lock busy for 300. A scene removed meanwhile still has
        // the line below to come.
        _WAIT(300);
        ground->alpha = 0.5;
    }
    void didExitScene() override { note("did"); }
    void destroyScene() override { note("destroy"); }
    void androidBack() override { note("back"); }
    void applicationSuspend() override { note("suspend"); }
    void applicationResume() override { note("resume"); }

private:
    static void note(const std::string& what) { diary->push_back(std::string{letter, ' '} + what); }
};

struct Scenes : FrameworkFixture {
    // As a member it is in place before the constructor's body enters scene a, whose handlers
    // already write to it.
    Provided<Diary> entries{diary};

    Scenes() {
        storyboard->setModules({sceneModule<Page<'a'>>("src.a"), sceneModule<Page<'b'>>("src.b"),
                                sceneModule<Page<'x'>>("src.x"), sceneModule<Page<'y'>>("src.y")});
        storyboard->gotoScene("a");
        settle();
    }

    Diary settle() {
        EXPECT_TRUE(runUntil([] { return !isScreenLocked() && _CO->total() == 0; }));
        return std::exchange(*diary, {});
    }

    Diary back() {
        press("back");
        return settle();
    }
};

TEST_F(Scenes, AChangeRunsTheHandlersInOrderAndDropsAnotherAskedMeanwhile) {
    storyboard->gotoScene("b", SceneEffect::wait, {}, [] { diary->emplace_back("complete"); });
    // Both this request and the key press arrive while the change to b holds the lock, so neither
    // leaves an entry.
    storyboard->gotoScene("x");
    press("back");
    run(200);
    EXPECT_TRUE(isScreenLocked()) << "the old scene's exit is waited for";
    EXPECT_THAT(settle(), ElementsAre("b create", "b will", "complete", "a exit", "b enter", "a did"));

    storyboard->gotoScene("src.b");
    EXPECT_FALSE(isScreenLocked());
    storyboard->gotoScene("a");
    // There is no create this time: scene a was kept when b replaced it.
    EXPECT_THAT(settle(), ElementsAre("a will", "b exit", "a enter", "b did"));
}

TEST_F(Scenes, EachEffectMovesItsSceneAndLeavesOnlyTheNewOne) {
    using enum SceneEffect;
    struct Case {
        SceneEffect effect;
        bool isOldOnTop;
        /// Of the scene on top, halfway through.
        Vec2 position;
        double alpha = 1;
    };
    // Values at half of the 1000. The fades are not linear: fadeIn has reached 0.25, and fadeOut
    // has lost the same quarter. Slides still have a quarter of the width to go.
    const Case cases[] = {{wait, false, {}},
                          {waitBack, true, {}},
                          {slideLeft, false, {_W / 4, 0}},
                          {slideRight, false, {-_W / 4, 0}},
                          {fadeIn, false, {}, 0.25},
                          {fadeOut, true, {}, 0.75},
                          {coverUp, false, {0, _H / 4}},
                          {coverUpBack, true, {0, _H / 4}},
                          {coverDown, false, {0, -_H / 8}},
                          {coverDownBack, true, {0, -_H / 8}}};
    for (const auto& [effect, isOldOnTop, position, alpha] : cases) {
        SCOPED_TRACE(static_cast<int>(effect));
        const auto old = storyboard->displayScene;
        storyboard->gotoScene(old->id == "src.a" ? "b" : "a", effect, 1000);
        const auto next = storyboard->displayScene;
        run(500);
        const auto top = storyboard->root->children().back();
        EXPECT_EQ(top, isOldOnTop ? old : next);
        EXPECT_LT((Vec2{top->x, top->y} - position).length(), 12);
        EXPECT_NEAR(top->alpha, alpha, 0.03);

        settle();
        EXPECT_FALSE(old->isVisible);
        EXPECT_EQ((std::array{next->x, next->y, next->alpha}), (std::array{0.0, 0.0, 1.0}));
        // Both scenes stay children of the root, the old one merely hidden.
        EXPECT_EQ(storyboard->root->children().size(), 2U) << "no dimming layer is left";
    }
}

TEST_F(Scenes, TheBackKeyGoesToTheTopDialogAndNeverToAHiddenOne) {
    const auto lower = storyboard->showOverlay<Page<'x'>>();
    const auto upper = storyboard->showOverlay<Page<'y'>>({.isAutoRemove = true});
    EXPECT_EQ(storyboard->showOverlay<Page<'y'>>(), nullptr);
    settle();
    EXPECT_THAT(back(), ElementsAre("y back"));

    lower->hide();
    lower->hide();
    EXPECT_THAT(settle(), ElementsAre("x exit", "x did"));
    storyboard->hideOverlay();
    EXPECT_THAT(settle(), ElementsAre("y exit", "y did", "y destroy"));
    EXPECT_TRUE(upper->isRemoved());
    EXPECT_THAT(back(), ElementsAre("a back"));

    // Hidden but kept, the top one as much as the one beneath.
    storyboard->showOverlay("x");
    storyboard->showOverlay("y");
    settle();
    // One call with both dialogs shown is enough for the key to reach the scene again.
    storyboard->hideOverlay();
    settle();
    EXPECT_THAT(back(), ElementsAre("a back"));
}

TEST_F(Scenes, SuspendResumeAndExitReachDialogAndSceneEvenWhileLocked) {
    storyboard->applicationSuspend = storyboard->applicationResume = [] { diary->emplace_back("hook"); };
    storyboard->showOverlay("x");
    diary->clear();
    engine->suspend();
    engine->resume();
    engine->exit();
    // On suspend the hook runs after dialog and scene, on resume before them, and an exit is
    // reported as a suspend. Nothing has settled yet, so the screen is still locked.
    EXPECT_THAT(*diary, ElementsAre("x suspend", "a suspend", "hook", "hook", "x resume", "a resume", "x suspend",
                                    "a suspend", "hook"));
}

TEST_F(Scenes, OneRemovedWithItsHideTaskTweenFlingAndRequestPendingLeavesNothingBehind) {
    const int objects = DisplayObject::liveCount();
    int completions = 0;
    // The response is due after 400, by which time the dialog has been removed.
    network.latency = 400;
    network.intercept = [](const auto&) { return Network::Response{.status = 200}; };
    {
        // These references end with the block. Held any longer, they would keep the dialog and the
        // list alive and raise the count compared at the end.
        const auto dialog = storyboard->showOverlay<Page<'x'>>();
        const auto list = _SCROLLVIEW({.width = 200, .height = 300});
        for (int row = 0; row < 40; ++row) list->addRow(_RECT({.x = 100, .y = 25 + row * 50, .w = 200, .h = 50}));
        list->wakeup();
        settle();
        drag({0, 100}, {0, -100}, 100);

        play(dialog->ground, {.x = 50, .onComplete = [&] { ++completions; }});
        // The callback takes page as a raw pointer, so it does not keep the dialog alive by
        // itself.
        _SYNC(dialog->guard([&completions, page = dialog.get()] {
            http->request({.url = "http://localhost/"}).listen();
            _LABEL({.text = "too late"}, {.parent = page});
            page->ground->y = ++completions;
        }));
        dialog->hide();
        run(100);
        // The hide has run 100 of the 300 that the exit waits, so the removal comes in the middle
        // of it.
        storyboard->removeScene("x");
    }
    settle();
    run(500);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(DisplayObject::liveCount(), objects);
}

TEST_F(Scenes, AnUnlockTooManyDoesNotWeakenTheNextLock) {
    int taps = 0;
    set(storyboard->getScene<Page<'a'>>()->ground, {.onRelease = [&] { ++taps; }});
    lockScreen();
    unlockScreen(true);
    // If this surplus unlock took the count below zero, the next lock would bring it back to 0 and
    // the tap would get through.
    unlockScreen();

    lockScreen();
    tap(Vec2{0, 0});
    press("back");
    EXPECT_EQ(taps, 0);
    EXPECT_THAT(*diary, IsEmpty());
    unlockScreen();
    tap(Vec2{0, 0});
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace vemdrel
