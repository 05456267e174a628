// The game's list: a scroll view whose rows can be pressed, and which can hand a sideways swipe to its scene.
#pragma once

#include "lib/uiEx.hpp"
#include "lib/widgetsFix/scrollView.hpp"

namespace vemdrel {

/// A row shows its pressed look at `touchStart`, which may come twice, and hides it at either of the others.
struct RowHandlers {
    Action touchStart;
    Action touchCancel;
    /// The row's action: 200 ms after the release, with input locked until it has returned.
    Action touchEnd;
};

/// Asleep until `wakeup`. Its content is as high as the bounds of its rows, so a margin is an invisible shape.
class ListView : public ScrollView {
public:
    enum class Edge { top, bottom };

    struct Options {
        double width = 400;
        double height = 100;
        /// Puts that edge on the screen's.
        std::optional<Edge> align;
        /// Hands a sideways drag, from then on, to the `touch` listeners of the list's parent.
        bool isSlideModeEnabled = false;
        Color backgroundColor;
        bool hideBackground = false;
        bool hideScrollBar = false;
        double friction = 0.95;
        bool isScrollEventEnabled = true;
    };

    /// The events of every row, each after the row's own handler.
    Signal<DisplayObject&> touchStart, touchCancel, touchEnd;
    /// When the last touch began. The parent, which never saw a handed-over swipe begin, times it from this.
    std::optional<double> timeTouchStart;

    explicit ListView(const Options& options);

    /// Makes a row pressable, and inserts it unless it was made with the list as its parent.
    void addRow(Borrowed<DisplayObject> row, RowHandlers handlers = {});
    /// The usual row: `highlight` is visible while it is pressed, and `action` is its `touchEnd`.
    void addRow(Borrowed<DisplayObject> row, const Ref<DisplayObject>& highlight, Action action);

    /// Sends `stopped` and then `scrolled`, so that the owner lays out what is in view.
    void init();
    /// Removes every row and goes back to the top.
    void clear();
    void stop() { momentum.velocity = 0; }
    void sleep() override;
    Vec2 getScrollPosition() const { return getContentPosition(); }

private:
    enum class Axis { undecided, vertical, horizontal };
    struct Press {
        Ref<DisplayObject> row;
        RowHandlers handlers;
    };

    void onDrag(const TouchEvent& event) override;
    void onStop() override { isAtRest = true; }
    void beginPress(const TouchEvent& event);
    void movePress(const TouchEvent& event);
    void endPress();
    void cancelPress();
    void handOver(const TouchEvent& event);
    void send(const Press& press, Action RowHandlers::*handler, const Signal<DisplayObject&>& signal);

    bool isSlideModeEnabled;
    std::optional<Press> pressed;
    Timer pressTimer;
    bool isAtRest = true;
    Axis axis = Axis::undecided;
};

Ref<ListView> _SCROLLVIEW(ListView::Options options, const SetOptions& placement = {});

} // namespace vemdrel
