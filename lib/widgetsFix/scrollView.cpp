/*
 * Joins touches, frames and tweens into a viewport that scrolls up and down. `handleTouch` lets
 * `Momentum` move `view->y` with the finger, and after the release `step` lets it glide, places
 * the scroll bar and reports movement. Rows sit in `collector` inside `view`, so moving the view
 * moves them together. A row that comes or goes only sets `needsMeasuring`, which the next `step`
 * acts on. Frames arrive only between `wakeup` and `sleep`.
 */
#include "lib/widgetsFix/scrollView.hpp"

#include "engine/engine.hpp"

namespace vemdrel {
namespace {

constexpr double kScrollEventThrottle = 0.5;

} // namespace

ScrollView::ScrollView(const Options& options)
    : Container(options.size.x, options.size.y), scrollSize(options.size),
      isScrollEventEnabled(options.isScrollEventEnabled) {
    momentum.tuning.friction = options.friction;

    const auto background = std::make_shared<Shape>(width(), height());
    background->fillColor = options.backgroundColor;
    background->isVisible = !options.hideBackground;
    background->isHitTestable = true;
    // The `Group::` call bypasses the override below, which would file the background among the
    // rows.
    Group::insert(background);
    Group::insert(view);
    view->add(collector)->setPosition(-width() / 2, -height() / 2);
    if (!options.hideScrollBar) {
        scrollBar = std::make_shared<Shape>(5, 50, 2.5);
        scrollBar->fillColor = {128, 128, 128, 200};
        scrollBar->setAnchor(1, 0);
        scrollBar->alpha = 0;
        Group::insert(scrollBar);
    }

    // On the view itself and not its background: a touch on a row climbs to the scene before it sinks to that.
    touch.connect(guard([this](const TouchEvent& event) { return handleTouch(event); }));
}

void ScrollView::insert(Borrowed<DisplayObject> row, std::optional<std::size_t> index) {
    // A row that is inserted again while held keeps the connection it has, so it does not gain a
    // second.
    if (!holdsRow(*row)) row->removed.connect(guard([this] { needsMeasuring = true; }));
    collector->insert(row, index);
    needsMeasuring = true;
}

void ScrollView::removeRows() {
    // A scroll still under way would move the view off the top again.
    scrolling.cancel();
    view->setPosition(0, 0);
    if (scrollBar) scrollBar->alpha = 0;
    collector->removeAllChildren();
}

void ScrollView::sleep() {
    isAsleep = true;
    momentum.halt();
    frames.cancel();
}

void ScrollView::wakeup() {
    if (!isAsleep || isRemoved()) return;
    isAsleep = false;
    frames = engine->enterFrame.subscribe(guard([this] { step(); }));
}

void ScrollView::scrollTo(ScrollToOptions options) {
    const double targetX = options.x.value_or(view->x);
    double targetY = options.y.value_or(view->y);
    if (options.pos == ScrollPos::top) targetY = 0;
    // With a viewport of 400 and content of 1000, the bottom is at -600. For `center`, a `y` of
    // 500 gives -300. The limit of 0 keeps both from going below the top.
    if (options.pos == ScrollPos::bottom) targetY = std::min(height() - scrollSize.y, 0.0);
    if (options.pos == ScrollPos::center) targetY = std::min(height() / 2 - targetY, 0.0);

    Action arrive = hold([this, onComplete = std::move(options.onComplete)] {
        momentum.velocity = 0;
        reportStop();
        if (onComplete) onComplete();
    });
    if (options.time <= 0) {
        view->setPosition(targetX, targetY);
        return arrive();
    }
    scrolling = engine->tweens.start(
        view, {.time = options.time, .easing = inOutQuad, .x = targetX, .y = targetY, .onComplete = std::move(arrive)});
}

void ScrollView::takeFocus(TouchEvent event) {
    // Posing as the start of a touch makes `handleTouch` press and take the focus, whatever phase
    // the event was in.
    event.phase = TouchEvent::Phase::began;
    handleTouch(event);
}

void ScrollView::setScrollHeight(double height) {
    // The width is read when the timer fires, so a width and a height set in the same tick both
    // survive.
    engine->timers.start(1, guard([this, height] { setScrollSize({scrollSize.x, height}); }));
}

void ScrollView::setScrollWidth(double width) {
    engine->timers.start(1, guard([this, width] { setScrollSize({width, scrollSize.y}); }));
}

void ScrollView::updateScrollAreaSize() {
    setScrollSize(view->localBounds().size());
    // The tuning depends on the scroll size, so it follows `setScrollSize`.
    momentum.tuning = Momentum::Tuning::of(height(), scrollSize.y, engine->screen.size.y);
    needsMeasuring = false;
}

void ScrollView::setScrollSize(Vec2 size) {
    // The content counts as at least the viewport's size, so the limit is never above 0. Content
    // of 250 in a viewport of 400 gives 0 and has nowhere to scroll.
    scrollSize = {std::max(size.x, width()), std::max(size.y, height())};
    momentum.upperLimit = height() - scrollSize.y;
}

bool ScrollView::handleTouch(const TouchEvent& event) {
    if (isAsleep) return false;
    if (event.phase == TouchEvent::Phase::began) {
        // A drag under way keeps its own start.
        if (!momentum.isDragging()) {
            momentum.press(view->y, event.y);
            engine->screen.setFocus(this);
        }
    } else if (!momentum.isDragging()) {
        return true;
    } else if (event.phase == TouchEvent::Phase::moved) {
        momentum.drag(view->y, event.y);
        showScrollBar();
    } else {
        endDrag(event.time);
    }
    // Subclasses hear of the last event too, after `endDrag` has already released the momentum.
    onDrag(event);
    return true;
}

void ScrollView::endDrag(double time) {
    momentum.release(time);
    engine->screen.setFocus();
    // Without speed no glide will come to rest and report it, so the stop is reported here.
    if (momentum.velocity == 0) reportStop();
}

void ScrollView::step() {
    if (!parent()) return;
    // Measured before the momentum moves, so that the glide meets the new limit.
    if (needsMeasuring) updateScrollAreaSize();
    if (momentum.step(view->y, engine->now())) reportStop();
    placeScrollBar();
    // Compared with the previous frame and not the last event, so a slow creep does not add up to
    // one.
    const double moved = std::abs(view->y - std::exchange(reportedY, view->y));
    if (isScrollEventEnabled && moved > kScrollEventThrottle) scrolled.emit({view->x, view->y, momentum.velocity});
}

void ScrollView::reportStop() {
    hideScrollBar();
    onStop();
    stopped.emit({view->x, view->y});
}

void ScrollView::placeScrollBar() {
    if (!scrollBar) return;
    // A limit of 0 hides the bar and also keeps the division below from meeting zero.
    scrollBar->isVisible = momentum.upperLimit < 0;
    if (!scrollBar->isVisible) return;
    // With a viewport of 400 and content of 1000 the bar is 160 high. At `y` -300, half of the way
    // to -600, its top stands at 120 - 200 = -80.
    scrollBar->setHeight(std::max(height() * height() / scrollSize.y, 24.0));
    scrollBar->setPosition(width() / 2,
                           view->y / momentum.upperLimit * (height() - scrollBar->height()) - height() / 2);
}

void ScrollView::showScrollBar() {
    // A fade still running would go on lowering the alpha set here.
    scrollBarFade.cancel();
    if (scrollBar) scrollBar->alpha = 1;
}

void ScrollView::hideScrollBar() {
    // Only a fully shown bar starts to fade, so repeated stops do not restart it.
    if (scrollBar && scrollBar->alpha == 1 && !scrollBarFade.isActive())
        scrollBarFade = engine->tweens.start(scrollBar, {.time = 400, .easing = outQuad, .alpha = 0});
}

} // namespace vemdrel
