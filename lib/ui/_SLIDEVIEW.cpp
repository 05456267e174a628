/*
 * Moves a row of numbered pages sideways under the finger, keeping the active page and its
 * neighbour on either side in pageList. handleTouch turns a touch into a drag, follow moves the
 * pages with it, and release ends in a slide to a neighbour or in moveCancel. Listeners of repaint
 * fill the pages, and one they leave empty marks the end of the row, because hasContent then
 * refuses it. Until init has run there is no page to slide.
 */
#include "lib/ui/_SLIDEVIEW.hpp"

#include "engine/engine.hpp"
#include "lib/kelvoEx/lock.hpp"
#include "lib/kelvoEx/timing.hpp"

namespace vemdrel {
namespace {

constexpr double kDragSlack = 8;
/// Units per ms.
constexpr double kSwipeSpeed = 0.2;

} // namespace

SlideView::SlideView(const Options& options)
    : opt(options),
      background(_RECT({.parent = this, .w = opt.width, .h = opt.height, .bg = opt.bg, .isHitTestable = true})),
      view(_GROUP({.parent = this})) {
    wakeup();
}

void SlideView::init(int idx) {
    clear();
    active = idx;
    pageList[idx] = _GROUP({.parent = view});
    repaint.emit({idx, pageList[idx]});
    slideStart.emit({.idx = idx, .time = opt.speed});
    ensureNeighbour(-1);
    ensureNeighbour(1);
    slideStop.emit({idx});
}

void SlideView::clear() {
    // Stopped before the pages go, or its arrival would rebuild a neighbour in the emptied list.
    sliding.cancel();
    pageList.clear();
    view->removeAllChildren();
}

Ref<Group> SlideView::getPage(int idx) const { return pageList.contains(idx) ? pageList.at(idx) : nullptr; }

void SlideView::moveCancel() {
    if (pageList.empty()) return;
    lockScreen();
    const auto springBack = [this](int side, Action onComplete) {
        return play(getPage(active + side),
                    {.time = opt.speed, .easing = inOutQuad, .x = side * _W, .onComplete = std::move(onComplete)});
    };
    springBack(-1, {});
    springBack(1, {});
    // The three tweens take the same time, so the middle page alone gives the lock back.
    springing = springBack(0, [] { unlockScreen(); });
}

void SlideView::sleep() {
    touches.cancel();
    drag.reset();
}

/// It listens on the view itself, which a touch on a page reaches before the scene does.
void SlideView::wakeup() {
    touches = touch.subscribe(guard([this](const TouchEvent& event) { return handleTouch(event); }));
}

bool SlideView::handleTouch(const TouchEvent& event) {
    using enum TouchEvent::Phase;
    if (event.phase == began) {
        // A drag whose release came during a slide goes on with the next touch.
        if (!drag) {
            if (!background->contentBounds().contains({event.x, event.y})) return false;
            drag = {.startX = event.x, .lastX = event.x, .startTime = event.time};
        }
        engine->screen.setFocus(this);
        return true;
    }
    if (!drag) return false;
    if (event.phase == moved) {
        if (!isTween()) follow(event.x);
        return true;
    }
    if (event.phase == ended && isTween()) return true;
    if (!isTween()) release(event);
    drag.reset();
    return true;
}

void SlideView::follow(double fingerX) {
    // lastX advances even within the slack, so the pages start without a jump: from 100, a finger
    // at 107 moves nothing and at 109 shifts them by 2, or by 1 towards an empty neighbour.
    double delta = fingerX - std::exchange(drag->lastX, fingerX);
    drag->hasMoved |= std::abs(fingerX - drag->startX) >= kDragSlack;
    if (!drag->hasMoved) return;
    if (!hasContent(delta > 0 ? active - 1 : active + 1)) delta /= 2;
    for (const auto& [idx, page] : pageList) page->x += delta;
}

void SlideView::release(const TouchEvent& event) {
    if (event.phase == TouchEvent::Phase::cancelled) return moveCancel();
    const double distance = event.x - drag->startX;
    if (distance == 0 && !drag->hasMoved) return;
    const int side = distance < 0 ? 1 : -1;
    // 30 units in 100 ms beat the 20 needed and count as a swipe; over 200 ms they fall short of
    // 40 and the pages spring back.
    const bool isSwipe = std::abs(distance) > kSwipeSpeed * (event.time - drag->startTime);
    if (isSwipe && hasContent(active + side)) return slide(side);
    moveCancel();
}

bool SlideView::hasContent(int idx) const {
    const auto page = getPage(idx);
    return page && !page->children().empty();
}

void SlideView::ensureNeighbour(int side) {
    const int idx = active + side;
    if (!pageList.contains(idx)) {
        // The page that has dropped out of reach is used again: arriving at 5 from 4, page 3
        // becomes page 6. It reaches the repaint listeners with its old children still inside.
        const auto spare = pageList.extract(active - 2 * side);
        const auto page = pageList[idx] = spare ? spare.mapped() : _GROUP({.parent = view});
        page->toFront();
        repaint.emit({idx, page});
    }
    // Looked up again, as a repaint listener may have cleared the list.
    if (const auto page = getPage(idx)) page->x = side * _W;
}

void SlideView::slide(int side) {
    const int target = active + side;
    if (!hasContent(target) || isTween()) return;
    slideStart.emit({target, getPage(target), opt.speed});
    // active changes only on arrival, so until then getPage(active) is the page that leaves.
    const Action arrive = guard([this, side, target] {
        active = target;
        ensureNeighbour(side);
        slideStop.emit({target, getPage(target)});
    });
    play(getPage(active), {.time = opt.speed, .easing = opt.easing, .x = -side * _W});
    sliding = play(getPage(target), {.time = opt.speed, .easing = opt.easing, .x = 0, .onComplete = arrive});
}

} // namespace vemdrel
