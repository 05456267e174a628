// The frame of the scenes that are one list: a back button above it, and a swipe to the right that leads home.
#pragma once

#include "lib/kelvoEx.hpp"
#include "lib/ui/_SCROLLVIEW.hpp"

namespace vemdrel {

/// A scene's own handlers call these first.
class ListScene : public Scene {
public:
    void createScene() override;
    void willEnterScene() override;
    void exitScene() override { scrollView->sleep(); }
    void androidBack() override;

protected:
    /// `friction` is the share of its speed that a flung list keeps from frame to frame.
    explicit ListScene(double friction = 0.95) : friction(friction) {}

    /// What the back button, the back key and the swipe do.
    virtual void goHome();

    Ref<RoundButton> btnBack;
    Ref<ListView> scrollView;

private:
    void leaveUnlessCovered();
    bool followSwipe(const TouchEvent& event);

    double friction;
};

} // namespace vemdrel
