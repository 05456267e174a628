/*
 * Builds the large buttons from one shared look, so that a caller of `loginButton` chooses only
 * the text, colour, action and placement.
 */
#include "src/ui/loginButton.hpp"

#include "lib/i18n.hpp"

namespace vemdrel {

Ref<RoundButton> loginButton(const std::string& text, Color color, Action onRelease, const SetOptions& placement) {
    return _ROUND_BUTTON({.text = text,
                          .fontSize = getFontSize() + 2,
                          .width = 220,
                          .height = 50,
                          .corner = 4,
                          .color = {255, 255, 255, 255},
                          .colorBorder = {255, 255, 255, 70},
                          .bg = color,
                          .onRelease = std::move(onRelease)},
                         placement);
}

Ref<RoundButton> facebookButton(Action onRelease, const SetOptions& placement) {
    // The leading spaces make room for the logo, which spans -97 to -63 on a button that runs from
    // -110 to 110.
    auto button = loginButton("        " + _("Facebook 登入"), "#5C77B4", std::move(onRelease), placement);
    _IMG("img/ui/facebook.png", {.parent = button, .x = -80, .wh = 34});
    return button;
}

} // namespace vemdrel
