/*
 * Adds pressable rows to a scroll view and tells a tap, a scroll and a sideways swipe apart. A
 * touch reaches the row first, which records itself in pressed, and then climbs to onDrag, where
 * the press is shown, cancelled or completed. pressed holds at most one row and is emptied before
 * the end of the press is reported, while isAtRest decides whether a new touch may press at all.
 * The touchEnd of a row comes from a timer, under a screen lock.
 */
#include "lib/ui/_SCROLLVIEW.hpp"

#include "engine/engine.hpp"
#include "lib/kelvoEx/lock.hpp"

namespace vemdrel {
namespace {

constexpr double kCancelDistance = 10;
constexpr double kSwipeDistance = 20;

} // namespace

ListView::ListView(const Options& options)
    : ScrollView({.size = {options.width, options.height},
                  .backgroundColor = options.backgroundColor,
                  .hideBackground = options.hideBackground,
                  .hideScrollBar = options.hideScrollBar,
                  .friction = options.friction,
                  .isScrollEventEnabled = options.isScrollEventEnabled}),
      isSlideModeEnabled(options.isSlideModeEnabled) {
    // With _H at 900 and a height of 500, bottom gives a y of 200 and top one of -200.
    if (options.align) y = (_H - height()) / (options.align == Edge::bottom ? 2 : -2);
}

void ListView::addRow(Borrowed<DisplayObject> row, RowHandlers handlers) {
    if (!holdsRow(*row)) insert(row);
    // The touch is left unhandled, so that it climbs on to the list.
    row->touch.connect(guard([this, row = row.get(), handlers = std::move(handlers)](const TouchEvent& event) {
        // The listener keeps a bare pointer, since a Ref held inside the row's own signal would
        // keep the row alive for good. The press takes a Ref for as long as it lasts.
        if (event.phase == TouchEvent::Phase::began && !isSleep()) pressed = {row->shared_from_this(), handlers};
        return false;
    }));
}

void ListView::addRow(Borrowed<DisplayObject> row, const Ref<DisplayObject>& highlight, Action action) {
    highlight->isVisible = false;
    addRow(row, {.touchStart = [highlight] { highlight->isVisible = true; },
                 .touchCancel = [highlight] { highlight->isVisible = false; },
                 .touchEnd =
                     [highlight, action = std::move(action)] {
                         highlight->isVisible = false;
                         if (action) action();
                     }});
}

void ListView::init() {
    const auto [contentX, contentY] = getContentPosition();
    stopped.emit({contentX, contentY});
    scrolled.emit({contentX, contentY});
}

void ListView::clear() {
    const bool wasAwake = !isSleep();
    // Sleeping first lets a pressed row still receive its touchCancel, which send withholds from
    // removed rows.
    sleep();
    removeRows();
    if (wasAwake) wakeup();
}

void ListView::sleep() {
    ScrollView::sleep();
    cancelPress();
    // A glide cut short reports no stop, and must not cost the next visit its first press.
    isAtRest = true;
}

void ListView::onDrag(const TouchEvent& event) {
    if (event.phase == TouchEvent::Phase::began)
        beginPress(event);
    else if (event.phase == TouchEvent::Phase::moved)
        movePress(event);
    else
        endPress();
}

void ListView::beginPress(const TouchEvent& event) {
    axis = Axis::undecided;
    timeTouchStart = event.time;
    // A press on a gliding list only stops it.
    if (!std::exchange(isAtRest, true)) pressed.reset();
    const Action showPress = guard([this] {
        // A copy: the handler may put the list to sleep, which forgets the press.
        if (const auto press = pressed) send(*press, &RowHandlers::touchStart, touchStart);
    });
    pressTimer = engine->timers.start(100, showPress);
}

void ListView::movePress(const TouchEvent& event) {
    isAtRest = false;
    const double dx = isSlideModeEnabled ? std::abs(event.x - event.xStart) : 0;
    const double dy = std::abs(event.y - event.yStart);
    // The axis is settled once per touch: a first move of 5 across and 2 down makes it vertical
    // until the next touch, one of 25 across makes it horizontal whatever dy is. Without slide
    // mode dx stays 0, so horizontal is never chosen.
    if (axis == Axis::undecided && (dy >= 1 || dx >= kSwipeDistance))
        axis = dx >= kSwipeDistance ? Axis::horizontal : Axis::vertical;
    if (std::max(dx, dy) >= kCancelDistance) cancelPress();
    if (axis == Axis::horizontal) handOver(event);
}

void ListView::endPress() {
    pressTimer.cancel();
    const std::optional<Press> press = std::exchange(pressed, {});
    if (!press) return;
    lockScreen();
    // The timer is set before touchStart goes out, so a handler that throws there cannot keep the
    // screen locked.
    engine->timers.start(200, hold([this, press] {
                             engine->protect([&] { send(*press, &RowHandlers::touchEnd, touchEnd); });
                             unlockScreen();
                         }));
    // Sent again here, because a tap shorter than 100 ms has not shown its look yet.
    send(*press, &RowHandlers::touchStart, touchStart);
}

void ListView::cancelPress() {
    pressTimer.cancel();
    if (const auto press = std::exchange(pressed, {})) send(*press, &RowHandlers::touchCancel, touchCancel);
}

void ListView::handOver(const TouchEvent& event) {
    if (!parent()) return;
    // The swipe is the scene's now: the list lets go of it at rest, with no stop to report.
    stop();
    momentum.release(event.time);
    isAtRest = true;
    const auto owner = parent()->shared_from_this();
    engine->screen.setFocus(owner);
    // The new focus only serves later events, so this one is passed on by hand.
    owner->touch.emit(event);
}

void ListView::send(const Press& press, Action RowHandlers::*handler, const Signal<DisplayObject&>& signal) {
    if (press.row->isRemoved()) return;
    if (const Action& action = press.handlers.*handler) action();
    signal.emit(*press.row);
}

Ref<ListView> _SCROLLVIEW(ListView::Options options, const SetOptions& placement) {
    // w wins over wh, and wh over the option: wh 300 with w 200 makes 200 by 300.
    options.width = placement.w.value_or(placement.wh.value_or(options.width));
    options.height = placement.h.value_or(placement.wh.value_or(options.height));
    return _UI<ListView>(options, placement);
}

} // namespace vemdrel
