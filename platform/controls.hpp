// The device's own controls. None of them blocks the frame loop.
#pragma once

#include "engine/displayObject.hpp"

#include <string>

namespace vemdrel {

class TextField : public Group {
public:
    enum class Phase { began, editing, ended, submitted };
    Signal<Phase> userInput;

    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual void setKeyboardFocus(bool hasFocus) = 0;
};

class Switch : public Group {
public:
    /// The player flipped it; `setOn` is silent.
    Signal<bool> released;

    virtual bool isOn() const = 0;
    virtual void setOn(bool isOn) = 0;
};

class WebView : public Group {
public:
    enum class Report { loaded, failed };
    Signal<Report> urlRequest;

    /// An http or https address, or the absolute path of a local page.
    virtual void request(const std::string& url) = 0;
};

/// Frames are in content units from the screen's top-left corner. A control goes with `removeSelf`.
class Controls {
public:
    virtual ~Controls() = default;

    /// Takes all input until a button is pressed; `onClose` gets that button's index.
    virtual void showAlert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                           std::function<void(int)> onClose = {}) = 0;
    /// A spinner that takes all input while it shows.
    virtual void setActivityIndicator(bool isShown) = 0;

    /// These two lie above everything of the game's.
    virtual Ref<TextField> newTextField(Bounds frame, double fontSize) = 0;
    virtual Ref<WebView> newWebView(Bounds frame) = 0;
    /// In no group yet: a switch moves with the panel it is put on.
    virtual Ref<Switch> newSwitch() = 0;
};

} // namespace vemdrel
