// One side's total, as a number above a bar that fills from the bottom.
#pragma once

#include "engine/tween.hpp"
#include "lib/uiEx.hpp"

namespace vemdrel {

class ScoreBar : public Group {
public:
    struct Options {
        /// On screen, number and frame included.
        double height = 0;
    };

    explicit ScoreBar(const Options& options);

    /// Empties the bar, and measures it by the present match.
    void reset();
    void showError();
    /// Marks at once where the bar is about to grow to.
    void setShadow(int points);
    /// The bar stops at its top; the number does not.
    void setValue(int points, double duration = 1000);

private:
    double heightOf(int points) const;
    void showScore(int points);

    int score = 0;
    int maxScore = 0;
    Ref<Shape> error, shadow, value;
    Ref<BitmapText> label;
    Tween growing;
    Timer counting;
};

} // namespace vemdrel
