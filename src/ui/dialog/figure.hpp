// A full-length figure that slides in over a dialog's left side, with its shadow trailing behind.
#pragma once

#include "engine/tween.hpp"
#include "lib/uiEx.hpp"

namespace vemdrel {

/// Put it in the dialog itself, above the panel, and leave it at the origin.
class Figure : public Group {
public:
    Figure();

    /// Shows the picture at half of `scale`, and waits with it beyond the left edge at the height `y`. The shadow
    /// keeps `shadowDrop` below it.
    void prepare(const std::string& path, double scale = 1, double y = 0, double shadowDrop = 0);
    /// Its middle comes to rest `inset` from the left edge.
    void slideIn(double inset);
    /// Back beyond the left edge.
    void slideOut(double time, Easing easing = linear) { slideTo(hiddenX(), time, easing); }
    /// Both parts to `x`, dropping what is left of their entry.
    void slideTo(double x, double time, Easing easing = linear);
    /// As shown, without the shadow.
    double portraitWidth() const { return body->boundsInParent().width(); }

private:
    double hiddenX() const;

    Ref<Image> shadow, body;
};

} // namespace vemdrel
