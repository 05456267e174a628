// Tweens of the display properties, and their easings.
#pragma once

#include "engine/displayObject.hpp"
#include "engine/timer.hpp"

namespace vemdrel {

/// Maps the time gone, from 0 to 1, to the way gone.
using Easing = double (*)(double);

double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double inCubic(double t);
double outCubic(double t);
double inSine(double t);
double outSine(double t);
double inOutSine(double t);
double outExpo(double t);
double inBack(double t);
double outBack(double t);
double outBounce(double t);
double outElastic(double t);

struct TweenOptions {
    double delay = 0;
    double time = 500;
    Easing easing = linear;
    std::optional<double> x, y, width, height;
    /// Both axes.
    std::optional<double> scale;
    std::optional<double> xScale, yScale, rotation, alpha, maskX, maskY;
    Action onComplete;
};

using Tween = Pending;

/// A tween takes its start values when its delay ends. Tweens of one property do not cancel each other: the later one
/// writes last. One whose object is removed still runs to its end.
class Tweens {
public:
    Tween start(Borrowed<DisplayObject> object, TweenOptions options);
    /// Cancels every tween of the object.
    void cancel(Borrowed<DisplayObject> object);
    std::size_t count() const { return tweens.size(); }

    void update(double now);
    void clear();

private:
    struct Entry;
    std::vector<Ref<Entry>> tweens;
};

} // namespace vemdrel
