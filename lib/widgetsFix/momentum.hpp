// The physics of a scroll view: following the finger, gliding after a flick and springing back to an end.
#pragma once

namespace vemdrel {

/// Speeds are content units per ms, positive downwards. The position `y` is 0 at the top and negative below it.
class Momentum {
public:
    struct Tuning {
        double maxVelocity = 2;
        double timeSnapBack = 200;
        /// Applied once a frame.
        double friction = 0.95;
        /// The largest step that one move of the finger may cause.
        double maxMovementY = 50;

        /// The longer the content against its viewport, the faster and farther it goes.
        static Tuning of(double viewportHeight, double contentHeight, double screenHeight);
    };

    Tuning tuning;
    double velocity = 0;
    /// The position that shows the content's bottom.
    double upperLimit = 0;

    bool isDragging() const { return state == State::dragging; }

    void press(double y, double fingerY);
    void drag(double& y, double fingerY);
    void release(double time);
    /// Stays where it is, even past an end, until the next release.
    void halt();
    /// One frame. True when a glide has just come to rest.
    bool step(double& y, double now);

private:
    enum class State { idle, dragging, released };

    bool glide(double& y, double elapsed);
    void sample(double y, double elapsed);
    double capped(double speed) const;

    State state = State::idle;
    /// The sign of the drag so far.
    int direction = 0;
    double lastFingerY = 0;
    double lastStep = 0;
    double lastY = 0;
    double lastTime = 0;
    bool wasMoving = false;
};

} // namespace vemdrel
