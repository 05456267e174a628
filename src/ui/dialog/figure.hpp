// A full-length figure that slides in over a dialog's left side, with its shadow trailing behind.
#pragma once

#include "engine/tween.hpp"
#include "lib/uiEx.hpp"

namespace vemdrel {

/// Put it in the dialog itself, above the panel, and leave it at the origin.
class Figure : public Group {
public:
    Figure();

    /// Shows the picture at half of `scale`, and waits with it beyond the left edge at the height `y`.
    void prepare(const std::string& path, double scale = 1, double y = 0);
    /// Its middle comes to rest `inset` from the left edge.
    void slideIn(double inset);
    void slideOut(double time, Easing easing = linear);

private:
    double hiddenX() const;

    Ref<Image> shadow, body;
};

} // namespace vemdrel
