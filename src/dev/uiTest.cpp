#include "src/dev/uiTest.hpp"

#include "lib/kelvoEx.hpp"
#include "lib/ui/_SPACING_LABEL.hpp"

namespace vemdrel {
namespace {

void testLabel() {
    const auto label = _LABEL({.text = "okok"});
    _WAIT(500);
    label->removeSelf();
}

void testSpacingLabel() {
    const auto label = _SPACING_LABEL({.text = "okok測試",
                                       .fontSize = 30,
                                       .col = 2,
                                       .spacing = 10,
                                       .shadow = true,
                                       .shadowColor = {255, 0, 0},
                                       .shadowOffset = {2, 2}});
    _WAIT(500);
    label->setColor({0, 0, 0});
}

} // namespace

void UiTest::createScene() {
    _RECT({.w = _W, .h = _H, .bg = "#4F7CAC"});
    _ROUND_BUTTON({.text = "Test _LABEL", .width = 150, .onRelease = [] { _SYNC(testLabel); }}, {.y = _TOP(60)});
    _ROUND_BUTTON({.text = "Test _SPACING_LABEL", .width = 150, .onRelease = [] { _SYNC(testSpacingLabel); }},
                  {.y = _TOP(100)});
}

} // namespace vemdrel
