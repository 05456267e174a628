// A pager that is swiped sideways. Three page groups serve any number of pages, which the owner paints when asked.
#pragma once

#include "engine/tween.hpp"
#include "lib/uiEx.hpp"

namespace vemdrel {

struct SlideEvent {
    int idx = 0;
    /// Null in the `slideStart` and `slideStop` that `init` sends.
    Ref<Group> group;
    /// How long the slide takes, in `slideStart`.
    double time = 0;
};

class SlideView : public Group {
public:
    struct Options {
        double width = _W;
        double height = 400;
        Color bg{50, 50, 50, 255};
        /// Milliseconds for a slide.
        double speed = 200;
        Easing easing = outSine;
    };

    /// The group may still hold an older page. One left empty marks an end of the sequence.
    Signal<const SlideEvent&> repaint;
    Signal<const SlideEvent&> slideStart, slideStop;

    explicit SlideView(const Options& options);

    /// Starts over with that page shown.
    void init(int idx);
    void clear();
    int activePageIdx() const { return active; }
    /// Null unless it is the shown page or a neighbour.
    Ref<Group> getPage(int idx) const;

    void moveNext() { slide(1); }
    void movePrev() { slide(-1); }
    /// Springs back, with input locked meanwhile.
    void moveCancel();

    void sleep();
    void wakeup();

private:
    struct Drag {
        double startX = 0;
        double lastX = 0;
        double startTime = 0;
        bool hasMoved = false;
    };

    bool handleTouch(const TouchEvent& event);
    void follow(double fingerX);
    void release(const TouchEvent& event);
    bool isTween() const { return sliding.isActive() || springing.isActive(); }
    bool hasContent(int idx) const;
    /// `side` is 1 for the next page and -1 for the previous.
    void ensureNeighbour(int side);
    void slide(int side);

    const Options opt;
    Ref<Shape> background;
    Ref<Group> view;
    std::map<int, Ref<Group>> pageList;
    int active = 1;
    std::optional<Drag> drag;
    /// The tween whose end completes the present slide or spring-back.
    Tween sliding, springing;
    Subscription touches;
};

inline Ref<SlideView> _SLIDEVIEW(const SlideView::Options& options, const SetOptions& placement = {}) {
    return _UI<SlideView>(options, placement);
}

} // namespace vemdrel
