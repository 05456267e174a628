// The text button in a thin frame, which fills with colour while it is pressed.
#pragma once

#include "lib/ui/_BASE_BUTTON.hpp"

namespace vemdrel {

class RoundButton : public BaseButton {
public:
    static constexpr Color kTextColor{255, 255, 255, 200};
    static constexpr Color kBorderColor{255, 255, 255, 150};

    struct Options {
        std::string text;
        std::string font = getFont();
        double fontSize = getFontSize() - 1;
        Align align = Align::center;
        Vec2 textOffset;
        double width = 100;
        double height = 30;
        double corner = 1;
        Color color = kTextColor;
        Color colorPress = "#333";
        Color colorBorder = kBorderColor;
        Color bg{0, 0, 0, 0};
        /// The text's colour unless given.
        Option<Color> bgPress;
        /// Goes on top, where it has been placed.
        Ref<DisplayObject> icon;

        /// As in `PressOptions`.
        double clickDelay = 0;
        bool isAutoCancel = true;
        bool isScrollEnabled = false;
        Vec2 cancelEdge;
        Action onPress, onCancel, onRelease;
    };

    explicit RoundButton(Options options);

    void setText(const std::string& text);
    void setFontSize(double size);
    void setSize(double width, double height);
    /// Centres the icon and the present caption as a pair.
    void putBeforeText(const Ref<DisplayObject>& icon);
    /// Lasts until the look next changes.
    void setColor(Color color) override { label->setColor(color); }
    /// Applies from the next change of look.
    void setButtonColor(Color color, Color colorPress);
    void setBg(Option<Color> bg, Option<Color> bgPress = {});
    void setColorBorder(Color color) { frame->strokeColor = color; }

private:
    void focus() override { showLook(true); }
    void unfocus() override { showLook(false); }
    void showLook(bool isDown);
    void fitText();

    Options look;
    bool looksPressed = false;
    Ref<Shape> frame;
    Ref<Text> label;
};

inline Ref<RoundButton> _ROUND_BUTTON(RoundButton::Options options, const SetOptions& placement = {}) {
    return _UI<RoundButton>(std::move(options), placement);
}

} // namespace vemdrel
