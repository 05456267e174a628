// Text with a drop shadow.
#pragma once

#include "lib/uiEx.hpp"

namespace vemdrel {

class ShadowLabel : public Group {
public:
    static constexpr Color kShadowColor{0, 0, 0, 50};

    // Read only while the two texts are built; later changes go through the setters.
    struct Options {
        std::string text;
        std::string font = getFont();
        double fontSize = getFontSize() + 1;
        Color color;
        Align align = Align::center;
        double width = 0;
        double maxWidth = 0;
        Color shadowColor = kShadowColor;
        Vec2 shadowOffset{0, 1};
    };

    explicit ShadowLabel(const Options& options);

    // Members are initialised in this order, so the shadow joins the group first and lies beneath
    // the label.
    const Ref<Text> shadow, label;

    void setText(const std::string& text);
    void setFontSize(double size);
    void setTextWidth(double width);
    // Sets the colour as given, without laying it over kShadowColor as the constructor does.
    void setShadowColor(Color color) { shadow->setColor(color); }
    // The shadow keeps its own colour.
    void setColor(Color color) override { label->setColor(color); }
    void setAnchor(double anchorX, double anchorY) override;
};

inline Ref<ShadowLabel> _SHADOW_LABEL(const ShadowLabel::Options& options, const SetOptions& placement = {}) {
    return _UI<ShadowLabel>(options, placement);
}

} // namespace vemdrel
