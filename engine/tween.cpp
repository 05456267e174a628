/*
 * Moves an object's properties from their starting values to given goals. A table pairs each
 * optional goal with a getter and a setter, and an entry walks it both to record the start and to
 * write a step. `update` writes all the steps before it calls a completion handler, so a handler
 * may start, cancel or clear tweens without disturbing the loop.
 */
#include "engine/tween.hpp"

#include "engine/engine.hpp"

#include <array>

namespace vemdrel {
namespace {

constexpr double kOvershoot = 1.70158;

// Links a goal in the options to the object's value. A new property needs an optional in
// `TweenOptions` and a row in the table below.
struct Property {
    std::optional<double> TweenOptions::*goal;
    double (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, double);
};

template <double DisplayObject::*field>
constexpr Property plain(std::optional<double> TweenOptions::*goal) {
    return {goal, [](const DisplayObject& object) { return object.*field; },
            [](DisplayObject& object, double value) { object.*field = value; }};
}

// An object without a mask reads as 0 and ignores writes, so a mask may be removed in the middle
// of a tween.
template <double Mask::*field>
constexpr Property ofMask(std::optional<double> TweenOptions::*goal) {
    return {goal, [](const DisplayObject& object) { return object.mask ? (*object.mask).*field : 0; },
            [](DisplayObject& object, double value) {
                if (object.mask) (*object.mask).*field = value;
            }};
}

// Setters run in this order, so width and height are set after the scales.
constexpr std::array kProperties{
    plain<&DisplayObject::x>(&TweenOptions::x),
    plain<&DisplayObject::y>(&TweenOptions::y),
    plain<&DisplayObject::xScale>(&TweenOptions::xScale),
    plain<&DisplayObject::yScale>(&TweenOptions::yScale),
    plain<&DisplayObject::rotation>(&TweenOptions::rotation),
    plain<&DisplayObject::alpha>(&TweenOptions::alpha),
    ofMask<&Mask::x>(&TweenOptions::maskX),
    ofMask<&Mask::y>(&TweenOptions::maskY),
    Property{&TweenOptions::width, [](const DisplayObject& object) { return object.width(); },
             [](DisplayObject& object, double value) { object.setWidth(value); }},
    Property{&TweenOptions::height, [](const DisplayObject& object) { return object.height(); },
             [](DisplayObject& object, double value) { object.setHeight(value); }},
};

} // namespace

double linear(double t) { return t; }
double inQuad(double t) { return t * t; }
// The out forms mirror the in forms in both time and way: at 0.25 this gives 1 - 0.75 * 0.75 =
// 0.4375.
double outQuad(double t) { return 1 - inQuad(1 - t); }
double inOutQuad(double t) { return t < 0.5 ? 2 * inQuad(t) : 1 - 2 * inQuad(1 - t); }
double inCubic(double t) { return t * t * t; }
double outCubic(double t) { return 1 - inCubic(1 - t); }
double inSine(double t) { return 1 - std::cos(radians(90 * t)); }
double outSine(double t) { return std::sin(radians(90 * t)); }
double inOutSine(double t) { return (1 - std::cos(radians(180 * t))) / 2; }
// The formula alone would end about 0.001 short, so the end is pinned to 1.
double outExpo(double t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t); }
// Backs away before it advances: at 0.5 the way is 0.25 * (1.35079 - 1.70158), about -0.088.
double inBack(double t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
double outBack(double t) { return 1 - inBack(1 - t); }
// The cosine makes three and a third turns while its swing halves with each tenth of the time.
double outElastic(double t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(radians(1200 * t)); }

double outBounce(double t) {
    // A fall of one unit of time, then three hops, each half as long as the one before.
    const double u = t * 2.75;
    if (u < 1) return u * u;
    // `top` is the middle of the current hop and `half` is half its length, so the curve meets 1
    // at both ends of a hop. At t = 0.6, u is 1.65 and the result is 1 - 0.25 + 0.0225 = 0.7725.
    const double top = u < 2 ? 1.5 : u < 2.5 ? 2.25 : 2.625;
    const double half = u < 2 ? 0.5 : u < 2.5 ? 0.25 : 0.125;
    return 1 - half * half + (u - top) * (u - top);
}

struct Tweens::Entry {
    Ref<DisplayObject> object;
    TweenOptions options;
    double startTime = 0;
    // Empty until the delay is over; only the slots of properties with a goal are read.
    std::optional<std::array<double, kProperties.size()>> from;
    bool isRunning = true;

    void takeStartValues() {
        from.emplace();
        for (std::size_t i = 0; i < kProperties.size(); ++i)
            if (options.*kProperties[i].goal) (*from)[i] = kProperties[i].get(*object);
    }

    /// The last step writes the goal itself, free of rounding.
    void write(double t) const {
        const double way = options.easing(t);
        for (std::size_t i = 0; i < kProperties.size(); ++i)
            if (const auto& goal = options.*kProperties[i].goal)
                kProperties[i].set(*object, t >= 1 ? *goal : (*from)[i] + (*goal - (*from)[i]) * way);
    }
};

Tween Tweens::start(Borrowed<DisplayObject> object, TweenOptions options) {
    if (!object) return {};
    // A goal for a single axis wins over the common scale.
    if (!options.xScale) options.xScale = options.scale;
    if (!options.yScale) options.yScale = options.scale;
    const double wait = options.delay;
    const auto entry =
        std::make_shared<Entry>(Entry{object->shared_from_this(), std::move(options), engine->now() + wait});
    // Without a delay the start is what the object shows now, not what it shows at the next frame.
    if (wait <= 0) entry->takeStartValues();
    tweens.push_back(entry);
    return Tween(Ref<bool>(entry, &entry->isRunning));
}

void Tweens::cancel(Borrowed<DisplayObject> object) {
    for (const auto& tween : tweens)
        if (tween->object.get() == object.get()) tween->isRunning = false;
}

void Tweens::update(double now) {
    std::vector<Ref<Entry>> finished;
    for (const auto& tween : tweens) {
        const double gone = now - tween->startTime;
        // `gone` is negative during the delay.
        if (!tween->isRunning || gone + kClockSlack < 0) continue;
        if (!tween->from) tween->takeStartValues();
        // A time of 0 is done at its first step, so the division below never sees it.
        const bool isDone = gone + kClockSlack >= tween->options.time;
        // The slack lets a step begin a hair early, when `gone` is still below 0.
        tween->write(isDone ? 1 : std::max(gone, 0.0) / tween->options.time);
        if (isDone) finished.push_back(tween);
    }
    for (const auto& tween : finished)
        if (std::exchange(tween->isRunning, false)) engine->protect(tween->options.onComplete);
    std::erase_if(tweens, [](const auto& tween) { return !tween->isRunning; });
}

void Tweens::clear() {
    for (const auto& tween : std::exchange(tweens, {})) tween->isRunning = false;
}

} // namespace vemdrel
