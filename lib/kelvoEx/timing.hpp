// Timers and tweens whose times are divided by the speed factor. Stop one with its handle's `cancel`.
#pragma once

#include "engine/tween.hpp"

namespace vemdrel {

Timer delay(double ms, Action action, int count = 1);
/// Calls `action` at once, and then `count` more times.
Timer loop(double ms, Action action, int count = kForever);

Tween play(Borrowed<DisplayObject> object, TweenOptions options);
/// One step after another; their own `onComplete` is dropped, except the last's when none is given here.
/// The handle names the first step only: `engine->tweens.cancel(object)` stops the sequence wherever it is.
Tween play(Borrowed<DisplayObject> object, std::initializer_list<TweenOptions> steps, Action onComplete = {});

} // namespace vemdrel
