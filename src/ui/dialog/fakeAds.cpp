/*
 * Stands in for a video clip by sliding a black screen up from below, waiting for one of two
 * buttons, and sliding on out at the top. The pressed button writes its outcome into
 * _VUNGLE->viewing, and the exit then reports the end of the clip.
 */
#include "src/ui/dialog/fakeAds.hpp"

#include "src/services/_VUNGLE.hpp"

namespace vemdrel {

void FakeAdsDialog::createScene() {
    dialog = _GROUP({}, {_RECT({.w = _W, .h = _H, .bg = "#000", .noTouch = true}),
                         _LABEL({.text = "廣告播放中", .fontSize = getFontSize() + 7}, {.y = -30})});
    addEnding(_("未看完"), -60, false);
    addEnding("全部看完", 60, true);
}

void FakeAdsDialog::addEnding(const std::string& text, double x, bool isCompletedView) {
    const auto endClip = [this, isCompletedView] {
        lockScreen();
        // Must be written before hide(), because exitScene() ends in onAdEnd() and the outcome has
        // to be in place by then.
        _VUNGLE->viewing.isCompletedView = isCompletedView;
        hide();
    };
    _ROUND_BUTTON({.text = text, .width = 78, .height = 38, .onRelease = guard(endClip)},
                  {.parent = dialog, .x = x, .y = 40});
}

void FakeAdsDialog::enterScene() {
    play(dialog, {.time = 500, .easing = outQuad, .y = 0, .alpha = 1});
    // As long as the slide above, so the buttons take no touch until they have come to rest.
    _WAIT(500);
    unlockScreen();
}

void FakeAdsDialog::exitScene() {
    play(dialog, {.time = 500, .easing = inQuad, .y = -_H, .alpha = 0});
    _WAIT(500);
    _VUNGLE->onAdEnd();
}

} // namespace vemdrel
