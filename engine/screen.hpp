// The content area: the root of the display tree, and the delivery of touches into it.
#pragma once

#include "engine/displayObject.hpp"

namespace vemdrel {

class Screen {
public:
    explicit Screen(Vec2 size);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    /// The content area for a window of so many pixels: the same shape, and just large enough for `design`.
    static Vec2 contentSizeFor(Vec2 pixels, Vec2 design);

    const Vec2 size;
    /// The game's tree. Its origin is the top-left corner.
    const Ref<Group> stage;
    /// The platform's controls, above everything of the game's.
    const Ref<Group> nativeLayer;

    /// Goes to the object that has the focus, or else to the topmost object under the point, its ancestors, and then
    /// the objects beneath, until one handles it.
    void touch(TouchEvent::Phase phase, Vec2 point);
    /// Withdraws the touch that is down, if there is one.
    void cancelTouch();

    /// Sends the rest of the present touch to one object alone; with none, lets go.
    void setFocus(Borrowed<DisplayObject> object = {});
    bool hasFocus(const DisplayObject& object) const { return focus.lock().get() == &object; }

    /// Both trees, the game's first.
    const Group& root() const { return *top; }

private:
    void propagate(const TouchEvent& event, Handlers<TouchEvent> DisplayObject::*handlers);

    Ref<Group> top;
    std::weak_ptr<DisplayObject> focus;
    std::optional<TouchEvent> lastTouch;
};

/// Where the content area lies in a window: as large as fits, centred, with bars on two sides.
struct Letterbox {
    Letterbox(Vec2 content, Vec2 window);

    /// In whole pixels.
    Bounds viewport;
    /// Pixels per content unit, which rounding makes differ a little between the axes.
    Vec2 density;

    Vec2 toContent(Vec2 pixel) const {
        return {(pixel.x - viewport.xMin) / density.x, (pixel.y - viewport.yMin) / density.y};
    }
};

} // namespace vemdrel
