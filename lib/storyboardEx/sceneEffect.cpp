/*
 * Sets up the start of a scene change and launches its tweens, without waiting for them to end.
 * The caller has already brought the new scene to the front, so an effect that needs the old one
 * on top moves it there. Cover effects also put a black layer between the two scenes, which the
 * caller must remove when the time is up.
 */
#include "lib/storyboardEx/sceneEffect.hpp"

#include "lib/kelvoEx/timing.hpp"
#include "lib/uiEx.hpp"

namespace vemdrel {
namespace {

constexpr double kCoveredDim = 0.9;

// With `from` = _W the new scene travels from _W to 0 while the old one goes from 0 to -_W.
// Without an old scene, `play` ignores the null.
void slide(Group& next, Group* old, double time, double from) {
    next.x = from;
    play(&next, {.time = time, .easing = outQuad, .x = 0});
    play(old, {.time = time, .easing = outQuad, .x = -from});
}

Ref<DisplayObject> cover(Group& next, double time, double from, Easing easing) {
    // Created before the new scene is moved to the front, so that the layer lies beneath it.
    auto dim = _RECT({.parent = next.parent(), .w = _W, .h = _H, .alpha = 0, .bg = "#000"});
    set(&next, {.y = from, .toFront = true});
    play(&next, {.time = time, .easing = easing, .y = 0});
    play(dim, {.time = time, .easing = outQuad, .alpha = kCoveredDim});
    return dim;
}

Ref<DisplayObject> uncover(Group& next, Group* old, double time, double to, Easing easing) {
    // Starts at the darkness where `cover` ends and clears while the old scene, moved in front of
    // it, slides away.
    auto dim = _RECT({.parent = next.parent(), .w = _W, .h = _H, .alpha = kCoveredDim, .bg = "#000"});
    set(old, {.toFront = true});
    play(old, {.time = time, .easing = easing, .y = to});
    play(dim, {.time = time, .easing = inQuad, .alpha = 0});
    return dim;
}

} // namespace

Ref<DisplayObject> startSceneEffect(SceneEffect effect, Group& next, Group* old, double time) {
    // `putAway` parks hidden scenes at x = 2 * _W, so the new one has to be brought back first.
    next.setPosition(0, 0);
    switch (effect) {
    case SceneEffect::wait: break;
    case SceneEffect::waitBack: set(old, {.toFront = true}); break;
    case SceneEffect::slideLeft: slide(next, old, time, _W); break;
    case SceneEffect::slideRight: slide(next, old, time, -_W); break;
    case SceneEffect::fadeIn:
        next.alpha = 0;
        play(&next, {.time = time, .easing = inQuad, .alpha = 1});
        break;
    case SceneEffect::fadeOut:
        set(old, {.toFront = true});
        // Leaves the old scene at alpha 0; `gotoScene` sets it to 1 when that scene is next shown.
        play(old, {.time = time, .easing = inQuad, .alpha = 0});
        break;
    case SceneEffect::coverUp: return cover(next, time, _H, outQuad);
    case SceneEffect::coverUpBack: return uncover(next, old, time, _H, inQuad);
    case SceneEffect::coverDown: return cover(next, time, -_H, outCubic);
    case SceneEffect::coverDownBack: return uncover(next, old, time, -_H, inCubic);
    }
    return nullptr;
}

} // namespace vemdrel
