/*
 * Starts timers and tweens with their times divided by the framework's speed factor, so at speed 2
 * a wait of 400 ms takes 200. Sequences are chained through `onComplete`, each step starting the
 * next.
 */
#include "lib/kelvoEx/timing.hpp"

#include "engine/engine.hpp"
#include "lib/frameworkSettings.hpp"

namespace vemdrel {
namespace {

double scaled(double ms) { return ms / frameworkSettings->speed; }

Tween playSteps(const Ref<DisplayObject>& object, std::vector<TweenOptions> steps) {
    TweenOptions first = std::move(steps.front());
    steps.erase(steps.begin());
    // The callback owns the object and the remaining steps, so both last until the next step
    // starts. The last step has nothing to chain and keeps its own `onComplete`.
    if (!steps.empty()) first.onComplete = [object, steps = std::move(steps)] { playSteps(object, steps); };
    return play(object, std::move(first));
}

} // namespace

Timer delay(double ms, Action action, int count) { return engine->timers.start(scaled(ms), std::move(action), count); }

Timer loop(double ms, Action action, int count) {
    // Runs before the timer exists, so this first call cannot be cancelled through the handle.
    action();
    return delay(ms, std::move(action), count);
}

Tween play(Borrowed<DisplayObject> object, TweenOptions options) {
    if (!object) return {};
    options.delay = scaled(options.delay);
    options.time = scaled(options.time);
    return engine->tweens.start(object, std::move(options));
}

Tween play(Borrowed<DisplayObject> object, std::initializer_list<TweenOptions> steps, Action onComplete) {
    if (!object || steps.size() == 0) return {};
    std::vector sequence(steps);
    if (onComplete) sequence.back().onComplete = std::move(onComplete);
    return playSteps(object->shared_from_this(), std::move(sequence));
}

} // namespace vemdrel
