/*
 * Shows two buttons, and a press runs the sample of that button in a task of its own. The samples
 * are plain functions that get the scene as the parent for their label, and the task lets them
 * wait between steps.
 */
#include "src/dev/uiTest.hpp"

#include "lib/kelvoEx.hpp"
#include "lib/ui/_SPACING_LABEL.hpp"

namespace vemdrel {
namespace {

void testLabel(Group* scene) {
    const auto label = _LABEL({.text = "okok"}, {.parent = scene});
    _WAIT(500);
    label->removeSelf();
}

// After the wait the label turns black and stays in the scene, unlike the plain sample, which
// removes its label.
void testSpacingLabel(Group* scene) {
    const auto label = _SPACING_LABEL({.text = "okok測試",
                                       .fontSize = 30,
                                       .col = 2,
                                       .spacing = 10,
                                       .shadow = true,
                                       .shadowColor = {255, 0, 0},
                                       .shadowOffset = {2, 2}},
                                      {.parent = scene});
    _WAIT(500);
    label->setColor({0, 0, 0});
}

} // namespace

void UiTest::createScene() {
    _RECT({.w = _W, .h = _H, .bg = "#4F7CAC"});
    const auto addButton = [this](const std::string& text, void (*sample)(Group*), double y) {
        // Captured by value, because a press comes long after `createScene` and this helper have
        // returned. The press and the task it starts have a guard each.
        const auto start = [this, sample] { _SYNC(guard([this, sample] { sample(this); })); };
        _ROUND_BUTTON({.text = text, .width = 150, .onRelease = guard(start)}, {.y = y});
    };
    addButton("Test _LABEL", testLabel, _TOP(60));
    addButton("Test _SPACING_LABEL", testSpacingLabel, _TOP(100));
}

} // namespace vemdrel
