/*
 * Applies one bundle of options to a display object: place and size, then looks, then touch, then
 * its parent and its order there. Options that are not given leave the object as it was. A press
 * is handled by a `PlainPress` connected to the object, which holds the screen's focus from touch
 * down until release or cancel. Images come from the game's resources or from a file in another
 * directory.
 */
#include "lib/kelvoEx/set.hpp"

#include "engine/engine.hpp"
#include "lib/fileSystem.hpp"

namespace vemdrel {
namespace {

template <class T>
void assign(T& field, const std::optional<T>& option) {
    if (option) field = *option;
}

// Order matters: size, anchor and position come before the edges, which are measured from the
// resulting bounds. An edge overrides `x` or `y`, and `bottom` and `right` override `top` and
// `left`.
void place(DisplayObject& object, const SetOptions& options) {
    if (const auto width = options.w ? options.w : options.wh) object.setWidth(*width);
    if (const auto height = options.h ? options.h : options.wh) object.setHeight(*height);
    if (options.anchor) object.setAnchor(options.anchor->x, options.anchor->y);
    assign(object.x, options.x);
    assign(object.y, options.y);

    // Half the size as it is at the time of the call. With `top` 10 and a height of 40, y becomes
    // 30.
    const auto half = [&] { return object.boundsInParent().size() * 0.5; };
    if (options.top) object.y = *options.top + half().y;
    if (options.left) object.x = *options.left + half().x;
    if (options.bottom) object.y = *options.bottom - half().y;
    if (options.right) object.x = *options.right - half().x;

    // Comes after the edges, so they are placed by the scale the object had before. `xScale` and
    // `yScale` then override the common scale.
    if (options.scale) object.setScale(*options.scale);
    assign(object.xScale, options.xScale);
    assign(object.yScale, options.yScale);
    assign(object.rotation, options.rotation);
}

void paint(DisplayObject& object, const SetOptions& options) {
    // Image, gradient and border have no effect on an object that is not a `Shape`, and a border
    // colour needs a border width with it.
    if (auto* shape = dynamic_cast<Shape*>(&object)) {
        if (options.image) shape->setFill(loadImage(*options.image));
        if (options.gradient) shape->gradient = options.gradient;
        if (options.border) {
            shape->strokeWidth = *options.border;
            assign(shape->strokeColor, options.borderColor);
        }
    }
    if (options.bg) object.setFillColor(*options.bg);
    assign(object.alpha, options.alpha);
    assign(object.blendMode, options.blendMode);
    assign(object.isVisible, options.isVisible);
}

/// The object's own listener, which therefore cannot outlive it.
struct PlainPress {
    DisplayObject& object;
    Action onPress, onCancel, onRelease;
    bool isFocus = false;

    // A press ends once, by release or by cancel. After sliding off the object it is over, and
    // coming back does not resume it; a new touch must begin.
    bool operator()(const TouchEvent& event) {
        using enum TouchEvent::Phase;
        if (event.phase == began) {
            change(true, onPress);
        } else if (!isFocus) {
            // Without focus, a passing move is taken but an end or a cancel is left to others.
            return event.phase == moved;
        } else if (event.phase == ended) {
            change(false, onRelease);
        } else if (event.phase == cancelled || !object.contentBounds().contains({event.x, event.y})) {
            change(false, onCancel);
        }
        return true;
    }

    void change(bool isPressed, const Action& action) {
        // Flag and focus are settled before the action runs, so the action already sees the press
        // as begun or ended.
        isFocus = isPressed;
        engine->screen.setFocus(isPressed ? &object : nullptr);
        if (action) action();
    }
};

void listen(DisplayObject& object, const SetOptions& options) {
    assign(object.isHitTestable, options.isHitTestable);
    // With no touch option given, the listeners already there stay.
    if (!options.noTouch && !options.onPress && !options.onCancel && !options.onRelease) return;
    // New listeners replace the old ones, so a second `set` does not fire twice. It also drops
    // earlier actions that are not given again.
    object.touch.clear();
    object.tap.clear();
    if (!options.noTouch)
        return object.touch.connect(PlainPress{object, options.onPress, options.onCancel, options.onRelease});

    // A blocker has to be hit to take the touch, so this overrides an `isHitTestable` of false.
    object.isHitTestable = true;
    object.touch.connect([](const TouchEvent&) { return true; });
    object.tap.connect([](const TouchEvent&) { return true; });
}

} // namespace

void set(Borrowed<DisplayObject> object, const SetOptions& options) {
    if (!object) return;
    place(*object, options);
    paint(*object, options);
    listen(*object, options);
    // The parent comes before the ordering, which is among that parent's children. If both ends
    // are asked for, the back wins.
    if (options.parent) options.parent->insert(object);
    if (options.toFront) object->toFront();
    if (options.toBack) object->toBack();
}

Ref<Texture> loadImage(const std::string& path, Dir dir) {
    if (path.empty()) return nullptr;
    if (dir == Dir::res) return engine->textures.resource(path);
    const auto file = fileSystem->getPath(path, dir);
    // Null when no path is found, as for an empty path.
    return file ? TextureCache::file(*file) : nullptr;
}

void setDynamicMask(Borrowed<DisplayObject> object, const std::string& shape, Vec2 size, Vec2 position) {
    constexpr double kShapeSize = 200;
    // The mask is scaled from its 200-unit shape: a size of 100 by 50 gives scales of 0.5 and
    // 0.25.
    object->mask = {loadImage("img/mask/generic_mask_" + shape + ".png"), position.x, position.y, size.x / kShapeSize,
                    size.y / kShapeSize};
}

} // namespace vemdrel
