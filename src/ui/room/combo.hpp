// The banner that crosses the screen for a run of right answers.
#pragma once

#include "lib/uiEx.hpp"

namespace vemdrel {

class ComboBanner : public Group {
public:
    ComboBanner();

    /// A run starts at 2.
    void show(int run);

private:
    void setRun(int run);

    Ref<Group> bg, title;
    Ref<Shape> bgHint;
    Ref<Text> hint;
    Ref<BitmapText> counter;
};

} // namespace vemdrel
