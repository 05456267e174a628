// The phone's controls, made of display objects on the screen's native layer. They need no window.
#pragma once

#include "platform/controls.hpp"

namespace vemdrel {

class DesktopTextField;

class DesktopControls : public Controls {
public:
    DesktopControls();

    void showAlert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                   std::function<void(int)> onClose = {}) override;
    void setActivityIndicator(bool isShown) override;
    Ref<TextField> newTextField(Bounds frame, double fontSize) override;
    Ref<WebView> newWebView(Bounds frame) override;
    Ref<Switch> newSwitch() override;

    /// The alert on top, which has all the input; null when there is none.
    Ref<Group> alert() const;
    bool isActivityIndicatorShown() const;
    /// All the words of the page in the web view, scrolled into sight or not.
    std::string webPageText() const;

    /// The frame of the field that typing goes to, if there is one.
    std::optional<Bounds> keyboardTarget() const;
    /// Typed, pasted, or settled by an input method.
    void type(const std::string& text);
    /// What an input method has put together so far; empty when it is done.
    void compose(const std::string& text);
    /// The mouse wheel at a point of the screen; a positive distance shows what lies further down.
    void scroll(Vec2 point, double distance);

private:
    bool handleKey(const KeyEvent& event);
    bool isBlocked() const { return alert() || isActivityIndicatorShown(); }
    Ref<DesktopTextField> focusedField() const;

    Subscription keys;
    /// Keys whose press a control took. It takes their release too, even if the press closed it.
    std::vector<std::string> takenKeys;
};

} // namespace vemdrel
