// A viewport over content that the player drags and flings up and down.
#pragma once

#include "engine/shape.hpp"
#include "engine/tween.hpp"
#include "lib/widgetsFix/momentum.hpp"

namespace vemdrel {

/// The content's position, 0 at the top and negative below it, and its speed in units per ms.
struct ScrollEvent {
    double x = 0;
    double y = 0;
    double velocity = 0;
};

enum class ScrollPos { top, bottom, center };

struct ScrollToOptions {
    /// `center` brings the content's point `y` to the middle of the viewport.
    std::optional<ScrollPos> pos;
    std::optional<double> x, y;
    /// Real time; 0 jumps.
    double time = 400;
    Action onComplete;
};

/// Made asleep, when it takes no touches and costs nothing. Rows are placed from the viewport's top-left corner.
class ScrollView : public Container {
public:
    struct Options {
        Vec2 size;
        Color backgroundColor;
        bool hideBackground = false;
        bool hideScrollBar = false;
        double friction = 0.95;
        bool isScrollEventEnabled = true;
    };

    /// In each frame in which the content moved more than half a unit.
    Signal<const ScrollEvent&> scrolled;
    Signal<const ScrollEvent&> stopped;

    explicit ScrollView(const Options& options);

    void insert(Borrowed<DisplayObject> row, std::optional<std::size_t> index = {}) override;
    const std::vector<Ref<DisplayObject>>& rows() const { return collector->children(); }

    virtual void sleep();
    void wakeup();
    bool isSleep() const { return isAsleep; }

    void scrollTo(ScrollToOptions options);
    Vec2 getContentPosition() const { return {view->x, view->y}; }
    const Ref<Group>& getView() const { return view; }
    double velocity() const { return momentum.velocity; }

    /// Turns a touch that a control in the content took first into a drag.
    void takeFocus(TouchEvent event);

    /// These take effect a tick later, and hold until the content is next measured.
    void setScrollHeight(double height);
    void setScrollWidth(double width);
    /// Measures the content. It happens by itself in the first waking frame after a row came or went.
    void updateScrollAreaSize();

protected:
    /// Each event of a drag, after the content has followed it.
    virtual void onDrag(const TouchEvent&) {}
    virtual void onStop() {}
    bool holdsRow(const DisplayObject& row) const { return row.parent() == collector.get(); }
    void endDrag(double time);
    /// Removes every row and goes back to the top.
    void removeRows();
    void finalize() override { sleep(); }

    Momentum momentum;

private:
    bool handleTouch(const TouchEvent& event);
    void step();
    void reportStop();
    void setScrollSize(Vec2 size);
    void placeScrollBar();
    void showScrollBar();
    void hideScrollBar();

    Ref<Group> view = std::make_shared<Group>();
    Ref<Group> collector = std::make_shared<Group>();
    Ref<Shape> scrollBar;
    Vec2 scrollSize;
    double reportedY = 0;
    bool isScrollEventEnabled;
    bool isAsleep = true;
    bool needsMeasuring = false;
    Tween scrolling, scrollBarFade;
    Subscription frames;
};

} // namespace vemdrel
