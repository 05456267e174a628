// One of a question's four options, and the colours it takes when the answer is out.
#pragma once

#include "lib/ui/_IMG_BUTTON.hpp"

namespace vemdrel {

class AnswerButton : public ImageButton {
public:
    struct Options {
        Vec2 size;
        Action onRelease;
    };

    explicit AnswerButton(const Options& options);

    /// Pops up in its plain look.
    void showOption(const std::string& text);

    void tintCorrect() { tint("#1BBC9B", 1, "#fff"); }
    void tintWrong() { tint("#E54D4C", 1, "#fff"); }
    /// For an option that was not chosen.
    void tintLock() { tint("#fff", 0.6, "#555"); }
    /// Makes way for the right option, keeping its colour.
    void fadeAway();

private:
    void tint(Color face, double opacity, Color caption);
};

/// Smaller for a long text, in which a character of more than one byte counts double.
double getAnswerFontSize(const std::string& text);

} // namespace vemdrel
