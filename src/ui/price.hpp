// An amount behind the icon of what it counts, and the lines that such amounts stand in.
#pragma once

#include "lib/uiEx.hpp"

namespace vemdrel {

class Price : public Group {
public:
    struct Options {
        std::string icon = "img/icon/coin.png";
        double iconSize = 24;
        double fontSize = 18;
        /// Between the icon and the digits. The coin and the gem come with margins of their own.
        double gap = 0;
        /// Stands before the icon.
        std::string caption;
        double captionSize = getFontSize();
    };

    explicit Price(const Options& options);

    void setText(const std::string& text) { amount->setText(text); }

private:
    Ref<BitmapText> amount;
};

/// Stands the visible children side by side from the group's origin, and returns the width they take.
double lineUp(Group& line, double gap = 0);

} // namespace vemdrel
