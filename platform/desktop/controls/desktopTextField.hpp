// A one-line text field with a caret, which shows what an input method is composing.
#pragma once

#include "engine/shape.hpp"
#include "engine/text.hpp"
#include "engine/timer.hpp"
#include "platform/controls.hpp"

namespace vemdrel {

class DesktopTextField : public TextField {
public:
    DesktopTextField(Bounds frame, double fontSize);

    std::string text() const override { return content; }
    void setText(const std::string& text) override;
    void setKeyboardFocus(bool hasFocus) override;
    bool hasFocus() const { return isFocused; }

    /// Inserts at the caret, leaving out line breaks and other control characters.
    void type(const std::string& text);
    void compose(const std::string& text);
    void press(const std::string& keyName);

    Bounds localBounds() const override { return box->localBounds(); }

private:
    void finalize() override;
    void listenToTouches();
    void changeFocus(bool hasFocus, Phase report);
    void erase(std::size_t from, std::size_t to);
    std::size_t before(std::size_t offset) const;
    std::size_t after(std::size_t offset) const;
    std::size_t offsetAt(double contentX) const;
    double widthOf(const std::string& text) const;
    void refresh();

    Ref<Shape> box;
    Ref<Container> window;
    Ref<Text> label;
    Ref<Shape> underline, caret;
    Timer blink;

    std::string content;
    std::string composition;
    /// In bytes, always between two characters.
    std::size_t cursor = 0;
    double scroll = 0;
    bool isFocused = false;
};

} // namespace vemdrel
