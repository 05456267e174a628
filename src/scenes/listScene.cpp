#include "src/scenes/listScene.hpp"

#include "src/ui/_TUTOR.hpp"
#include "src/ui/statusBar.hpp"

namespace vemdrel {
namespace {

/// Units per ms.
constexpr double kSwipeSpeed = 0.3;

} // namespace

void ListScene::createScene() {
    touch.connect(guard([this](const TouchEvent& event) { return followSwipe(event); }));
    _RECT({.w = _W, .h = _H, .gradient = Gradient{"#000", "#14213D"}});
    btnBack = _ROUND_BUTTON(
        {.text = _("回上頁"), .width = 80, .height = 25, .isAutoCancel = false, .onRelease = guard([this] {
                                                                                    leaveUnlessCovered();
                                                                                })},
        {.x = _LEFT(50), .y = _TOP(54)});
    scrollView = _SCROLLVIEW({.width = _W,
                              .height = _H - 80,
                              .align = ListView::Edge::bottom,
                              .isSlideModeEnabled = true,
                              .hideBackground = true,
                              .hideScrollBar = true,
                              .friction = friction});
}

void ListScene::willEnterScene() {
    _STATUSBAR->show();
    btnBack->reset();
    scrollView->wakeup();
}

void ListScene::androidBack() {
    if (!isTutorRunning()) btnBack->trigger(200);
}

void ListScene::goHome() { storyboard->gotoScene("home", SceneEffect::slideRight, 500); }

// The back key presses the button 200 ms late, by when a dialog may have come up that would be left over the hub.
void ListScene::leaveUnlessCovered() {
    if (storyboard->displayHistory.empty() || storyboard->displayHistory.back() == id)
        goHome();
    else
        btnBack->reset();
}

bool ListScene::followSwipe(const TouchEvent& event) {
    // One start time serves both for a swipe that the list hands over and for one that began beside it.
    std::optional<double>& timeTouchStart = scrollView->timeTouchStart;
    if (event.phase == TouchEvent::Phase::began) {
        engine->screen.setFocus(this);
        timeTouchStart = event.time;
    } else if (event.phase != TouchEvent::Phase::moved) {
        // The end of a touch that began under a lock, and climbed here through a dialog, would be timed from some
        // earlier press of the list.
        const bool isFollowed = engine->screen.hasFocus(*this);
        engine->screen.setFocus();
        const std::optional<double> start = std::exchange(timeTouchStart, {});
        if (isFollowed && event.phase == TouchEvent::Phase::ended && start &&
            event.x - event.xStart > kSwipeSpeed * (event.time - *start))
            goHome();
    }
    return true;
}

} // namespace vemdrel
