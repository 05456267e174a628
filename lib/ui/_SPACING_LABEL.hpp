// Text set one character to a square cell, centred across its origin and hanging down from it.
#pragma once

#include "lib/uiEx.hpp"

namespace vemdrel {

class SpacingLabel : public Group {
public:
    struct Options {
        std::string text;
        std::string font = getFont();
        double fontSize = 16;
        Color color;
        /// Characters to a row; 0 keeps them all on one.
        int col = 0;
        double spacing = 0;
        double lineSpacing = 20;
        bool shadow = false;
        Color shadowColor = "#000";
        Vec2 shadowOffset{0, 1};
    };

    explicit SpacingLabel(Options options);

    void setText(const std::string& text);
    void setColor(Color color) override;
    void setFontSize(double size, std::optional<double> spacing = {}, std::optional<double> lineSpacing = {});

private:
    void layOut();

    Options opt;
};

inline Ref<SpacingLabel> _SPACING_LABEL(const SpacingLabel::Options& options, const SetOptions& placement = {}) {
    return _UI<SpacingLabel>(options, placement);
}

} // namespace vemdrel
