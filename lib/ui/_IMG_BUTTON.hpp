// A button of three pictures with a shadowed caption. It acts inside the touch event and takes no lock.
#pragma once

#include "engine/tween.hpp"
#include "lib/ui/_ROUND_BUTTON.hpp"
#include "lib/ui/_SHADOW_LABEL.hpp"

namespace vemdrel {

class ImageButton : public BaseButton {
public:
    /// One value serves for all three states.
    template <class T>
    struct States {
        T normal;
        T pressed = normal;
        T disabled = normal;
    };

    /// The caption's colours: one colour serves all three states, a list takes the defaults' places one by one.
    struct Captions {
        States<Color> colors{{255, 200, 200}, {100, 100, 100}, {0, 0, 0}};

        Captions() = default;
        Captions(Color color) : colors{color, color, color} {}
        Captions(const char* hex) : Captions(Color(hex)) {}
        Captions(std::initializer_list<Color> list);
    };

    struct Options {
        States<std::string> path;
        double width = 400;
        double height = 100;
        States<Color> fillColor;
        std::string text;
        std::string font = getFont();
        double fontSize = 16;
        Captions color;
        Color shadowColor = ShadowLabel::kShadowColor;
        /// The scale it grows to while pressed. `onPress` is then not called, and `onCancel` waits for the way back.
        std::optional<double> zoom;
        /// Enlarges the area that takes touches.
        Option<Vec2> focusEdge;

        /// As in `PressOptions`.
        bool isScrollEnabled = false;
        Vec2 cancelEdge;
        Action onPress, onCancel, onRelease;
    };

    explicit ImageButton(const Options& options);

    /// The button never shows `imgDisable` by itself.
    Ref<Image> imgDisable, imgOver, imgDefault;
    Ref<ShadowLabel> label;

    void setText(const std::string& text) { label->setText(text); }
    void setFontSize(double size) { label->setFontSize(size); }
    void setShadowColor(Color color) { label->setShadowColor(color); }
    void setColor(Color color) override { setColors({color}); }
    void setColors(const States<Color>& colors);

    /// With no time given, all of it happens at once.
    void trigger(double ms = 0) override;
    void reset() override { cancel(); }

private:
    void press() override;
    void cancel() override;
    void release() override;
    void showLook(bool isDown);

    States<Color> captionColors;
    std::optional<double> zoom;
    Tween zooming;
};

inline Ref<ImageButton> _IMG_BUTTON(const ImageButton::Options& options, const SetOptions& placement = {}) {
    return _UI<ImageButton>(options, placement);
}

/// Chooses the kind by the options: those with a `path` make a picture button.
inline auto _BUTTON(const ImageButton::Options& options, const SetOptions& placement = {}) {
    return _IMG_BUTTON(options, placement);
}
inline auto _BUTTON(RoundButton::Options options, const SetOptions& placement = {}) {
    return _ROUND_BUTTON(std::move(options), placement);
}

} // namespace vemdrel
