/*
 * Routes touches into the display tree and fits the content area into a window. One touch is
 * followed at a time: `lastTouch` holds its start and latest point, and events without a preceding
 * start are dropped. An event goes to the focused object if that is still in the tree, and
 * otherwise along a route of hit objects and their ancestors until one handles it.
 */
#include "engine/screen.hpp"

#include "engine/engine.hpp"

namespace vemdrel {
namespace {

/// How far a finger may slip and still make a tap.
constexpr double kTapSlack = 10;

bool deliver(DisplayObject& object, Handlers<TouchEvent> DisplayObject::*handlers, const TouchEvent& event) {
    // A handler that throws has dealt with the touch: it must not fall through to what lies beneath.
    bool isHandled = true;
    engine->protect([&] { isHandled = (object.*handlers).emit(event); });
    return isHandled;
}

} // namespace

Screen::Screen(Vec2 size)
    : size(size), stage(std::make_shared<Group>()), nativeLayer(std::make_shared<Group>()),
      top(std::make_shared<Group>()) {
    top->insert(stage);
    top->insert(nativeLayer);
}

Screen::~Screen() { top->removeSelf(); }

Vec2 Screen::contentSizeFor(Vec2 pixels, Vec2 design) {
    // For a design of 320 by 480 and a window of 1080 by 1920, the window is the taller shape: the
    // width stays 320 and the height becomes 568.9, rounded up to 569.
    if (pixels.y * design.x > pixels.x * design.y) return {design.x, std::ceil(design.x * pixels.y / pixels.x)};
    return {std::ceil(design.y * pixels.x / pixels.y), design.y};
}

void Screen::touch(TouchEvent::Phase phase, Vec2 point) {
    using enum TouchEvent::Phase;
    // A new touch first ends the one still down, so its receivers get a cancellation.
    if (phase == began) cancelTouch();
    if (phase != began && !lastTouch) return;

    const Vec2 start = lastTouch ? Vec2{lastTouch->xStart, lastTouch->yStart} : point;
    const TouchEvent event{phase, point.x, point.y, start.x, start.y, engine->now()};
    const bool isOver = phase == ended || phase == cancelled;
    // Stored before delivery, so a handler that cancels the touch during its last event finds none
    // and does not recurse.
    lastTouch = isOver ? std::nullopt : std::optional(event);

    if (const auto holder = focus.lock(); holder && !holder->isRemoved())
        deliver(*holder, &DisplayObject::touch, event);
    else
        propagate(event, &DisplayObject::touch);

    if (isOver) focus.reset();
    // The tap goes by position, even if the touch had a focus. A slip of 6 by 8 units measures
    // exactly 10 and still counts.
    if (phase == ended && (point - start).length() <= kTapSlack) propagate(event, &DisplayObject::tap);
}

void Screen::cancelTouch() {
    if (lastTouch) touch(TouchEvent::Phase::cancelled, {lastTouch->x, lastTouch->y});
}

void Screen::setFocus(Borrowed<DisplayObject> object) {
    focus = object ? object->weak_from_this() : std::weak_ptr<DisplayObject>();
}

void Screen::propagate(const TouchEvent& event, Handlers<TouchEvent> DisplayObject::*handlers) {
    std::vector<Ref<DisplayObject>> hits;
    top->collectHits({event.x, event.y}, hits);

    // The whole route is fixed first, since handlers rearrange the tree.
    std::vector<Ref<DisplayObject>> route;
    for (const auto& hit : hits) {
        for (DisplayObject* object = hit.get(); object; object = object->parent()) {
            // An ancestor already on the route has brought its own ancestors along. Siblings A and
            // B in group G give A, G, G's ancestors, then B.
            if (std::ranges::find(route, object, &Ref<DisplayObject>::get) != route.end()) break;
            route.push_back(object->shared_from_this());
        }
    }
    for (const auto& object : route)
        if (deliver(*object, handlers, event)) return;
}

Letterbox::Letterbox(Vec2 content, Vec2 window) {
    const double scale = std::min(window.x / content.x, window.y / content.y);
    // The content area is rounded up to whole units, which must not leave a sliver of a bar.
    const auto extent = [scale](double units, double pixels) {
        // Content of 320 by 569 in 1080 by 1920 has a scale of 3.374 and would be 1079.8 wide; the
        // gap is less than one unit, so the full 1080 is taken.
        return pixels - units * scale <= std::max(scale, 1.0) ? pixels : std::max(std::round(units * scale), 1.0);
    };
    const Vec2 size{extent(content.x, window.x), extent(content.y, window.y)};
    const Vec2 corner{std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)};
    viewport = {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    density = {size.x / content.x, size.y / content.y};
}

} // namespace vemdrel
