// The nodes of the display tree.
#pragma once

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/handle.hpp"
#include "engine/input.hpp"
#include "engine/signal.hpp"

namespace vemdrel {

class Canvas;
class Group;
class Texture;

/// Shows its object where the picture is white and hides it where it is black. The edge pixels go on for ever.
struct Mask {
    Ref<Texture> texture;
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
};

/// Always held by a `Ref`. Once removed it is inert: out of the tree and deaf, but safe to read and write.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    double alpha = 1;
    bool isVisible = true;
    /// Takes touches even while it is itself hidden or transparent.
    bool isHitTestable = false;
    /// Never takes a touch, so that one laid over others only for its looks leaves their touches to them.
    bool isTouchThrough = false;
    BlendMode blendMode = BlendMode::normal;
    std::optional<Mask> mask;

    Handlers<TouchEvent> touch;
    /// A touch that ended where it began; it follows the touch's own last event.
    Handlers<TouchEvent> tap;
    Signal<> removed;

    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    /// How many objects exist, in the tree or out of it.
    static int liveCount();

    void setPosition(double newX, double newY) { x = newX, y = newY; }
    void setScale(double scale) { xScale = yScale = scale; }
    /// Fractions of the size, clamped to 0..1. Groups have no anchor.
    virtual void setAnchor(double anchorX, double anchorY);
    Vec2 anchor() const { return anchorPoint; }

    /// The size before scaling.
    double width() const { return localBounds().width(); }
    double height() const { return localBounds().height(); }
    /// Resizes what has a size of its own (shapes, pictures, containers) without scaling it.
    virtual void setWidth(double) {}
    virtual void setHeight(double) {}

    /// The colour of lettering. Groups pass it down; shapes and pictures ignore it.
    virtual void setColor(Color) {}
    /// The fill of a shape, or the tint of a picture.
    virtual void setFillColor(Color) {}

    virtual Bounds localBounds() const = 0;
    Bounds boundsInParent() const { return transform()(localBounds()); }
    /// In content units from the screen's top-left corner, as touches are.
    Bounds contentBounds() const { return contentTransform()(localBounds()); }
    Vec2 localToContent(Vec2 point = {}) const { return contentTransform()(point); }
    Transform transform() const { return Transform::placing({x, y}, {xScale, yScale}, rotation); }
    Transform contentTransform() const;

    Group* parent() const { return owner; }
    void toFront();
    void toBack();
    /// Leaves the tree for good, its children first.
    void removeSelf();
    bool isRemoved() const { return hasBeenRemoved; }

    /// Wraps a callback that uses this object. It keeps the object alive while it runs, and is skipped once the
    /// object has been removed: for listeners, options, repeating timers and decoration.
    template <class Callback>
    auto guard(Callback callback) {
        return [life = std::weak_ptr(lifeSign()), callback = std::move(callback)]<class... Args>(
                   Args&&... args) mutable -> std::invoke_result_t<Callback&, Args...> {
            const auto sign = life.lock();
            const auto kept = sign ? (*sign)->weak_from_this().lock() : nullptr;
            if (sign) return callback(std::forward<Args>(args)...);
            return std::invoke_result_t<Callback&, Args...>();
        };
    }

    /// Wraps a callback that must run even if the object is removed first, such as one that gives back the input
    /// lock. The callback owns the object, so hand it to a task, a timer or a reply, and never store it in the object.
    template <class Callback>
    auto hold(Callback callback) {
        return [kept = shared_from_this(), callback = std::move(callback)]<class... Args>(
                   Args&&... args) mutable -> std::invoke_result_t<Callback&, Args...> {
            return callback(std::forward<Args>(args)...);
        };
    }

    /// Draws in local coordinates; the canvas already holds the transform, alpha and mask.
    virtual void draw(Canvas& canvas) const = 0;
    /// Collects what lies under a point given in local coordinates, topmost first.
    virtual void collectHits(Vec2 point, std::vector<Ref<DisplayObject>>& hits);

protected:
    /// Runs once at removal, after the children have gone and before the listeners are dropped.
    virtual void finalize() {}
    virtual void removeAllChildren() {}
    Bounds anchored(Vec2 size) const { return Bounds::around(size, anchorPoint); }

private:
    friend class Group;
    const Ref<DisplayObject*>& lifeSign();

    Group* owner = nullptr;
    Vec2 anchorPoint{0.5, 0.5};
    /// Exists from the first `guard` until removal. Unlike a weak handle it can be had inside a constructor.
    Ref<DisplayObject*> life;
    bool hasBeenRemoved = false;
};

/// Draws its children in order. Its size is their bounds.
class Group : public DisplayObject {
public:
    ~Group() override;

    /// Puts the child on top, or at `index`, taking it from any other group. A removed group takes nothing: the child
    /// is removed as well.
    virtual void insert(Borrowed<DisplayObject> child, std::optional<std::size_t> index = {});

    /// `insert` that hands the child back, to be kept in a member.
    template <class T>
    Ref<T> add(Ref<T> child) {
        insert(child);
        return child;
    }

    const std::vector<Ref<DisplayObject>>& children() const { return members; }
    void removeAllChildren() override;

    void setColor(Color color) override;
    Bounds localBounds() const override;
    void draw(Canvas& canvas) const override;
    void collectHits(Vec2 point, std::vector<Ref<DisplayObject>>& hits) override;

private:
    friend class DisplayObject;
    void detach(DisplayObject& child);

    std::vector<Ref<DisplayObject>> members;
};

/// A group of a fixed size around its origin, which clips drawing and touches.
class Container : public Group {
public:
    Container(double width, double height) : size{width, height} {}

    void setWidth(double width) override { size.x = width; }
    void setHeight(double height) override { size.y = height; }
    Bounds localBounds() const override { return Bounds::around(size); }
    void draw(Canvas& canvas) const override;
    void collectHits(Vec2 point, std::vector<Ref<DisplayObject>>& hits) override;

private:
    Vec2 size;
};

} // namespace vemdrel
