// The hub's large picture button: a clipped picture, a title in its corner, and a glow that asks for attention.
#pragma once

#include "engine/timer.hpp"
#include "lib/i18n.hpp"
#include "lib/ui/_BASE_BUTTON.hpp"

namespace vemdrel {

/// It acts inside the touch event and takes no lock. Its own size includes the shadow: the face's is `tile`'s.
class MetroButton : public BaseButton {
public:
    struct Options {
        std::string imgPath;
        double imgScale = 1;
        Vec2 imgOffset;
        /// With a y of 0 the picture hangs from just below the top edge.
        Vec2 imgAnchor{0.5, 0.5};
        double width = 100;
        double height = 30;
        std::string text;
        std::string font = _("tile_title_font", getFont());
        double fontSize = 16;
        /// From the top-left corner to the title.
        Vec2 padding;
        Color color{255, 255, 255, 210};
        Color colorPress = "#333";
        double alphaShadow = 0.7;

        /// As in `PressOptions`.
        bool isAutoCancel = true;
        bool isScrollEnabled = false;
        Vec2 cancelEdge;
        Action onPress, onCancel, onRelease;
    };

    explicit MetroButton(Options options);

    Ref<Container> tile;
    Ref<Image> picture;
    /// For further parts: its origin is the top-left corner, and its lettering takes the title's colour.
    Ref<Group> append;

    void setText(const std::string& text) { title->setText(text); }
    /// Neither scales the picture; the face shows more of it, or less.
    void setWidth(double width) override { resize({width, tile->height()}); }
    void setHeight(double height) override { resize({tile->width(), height}); }
    void setColor(Color color) override;
    void setHightLight(bool isOn);

    bool isAlert() const { return pulses.isActive(); }
    /// Pulses once a second, beginning now.
    void showAlert();
    /// A pulse that is under way still fades out.
    void hideAlert() { pulses.cancel(); }

protected:
    virtual void resize(Vec2 size);
    void finalize() override { hideAlert(); }

private:
    void focus() override { setHightLight(true); }
    void unfocus() override { setHightLight(false); }

    Options look;
    Ref<Shape> cover, shadow, alert;
    Ref<Text> title;
    Timer pulses;
};

inline Ref<MetroButton> _METRO_BUTTON(MetroButton::Options options, const SetOptions& placement = {}) {
    return _UI<MetroButton>(std::move(options), placement);
}

} // namespace vemdrel
