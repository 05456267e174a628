// What every tutorial step is drawn with: a dimmed screen with a spotlight, an arrow and a caption.
#pragma once

#include "lib/uiEx.hpp"

namespace vemdrel {

/// Everything starts transparent. The dim takes touches all the same, inside the spotlight too.
class CoachMark : public Group {
public:
    CoachMark();

    Ref<Shape> dim;
    Ref<Image> arrow;
    Ref<Text> caption;

    void spotlight(Vec2 center, Vec2 size);
    /// The arrow points up and to the right until it is turned, or mirrored by a negative scale.
    void pointFrom(Vec2 place, double xScale, double rotation);
    /// The caption hangs from `top`, and moves up as far as it must to stay on screen.
    void say(const std::string& text, Vec2 top);

    /// The next release on `object` ends `waitForTap`, after running `onTap`.
    void takeTapsOn(Borrowed<DisplayObject> object, Action onTap);
    void waitForTap();

private:
    bool isTapped = false;
};

} // namespace vemdrel
