// What every tile of the hub is: a picture button with an idle animation. The hub owns its place and its size.
#pragma once

#include "lib/kelvoEx.hpp"
#include "src/ui/_METRO_BUTTON.hpp"

namespace vemdrel {

class Tile : public MetroButton {
public:
    /// At every entry of the hub, and at every exit.
    virtual void startAnimation() {}
    virtual void stopAnimation() { engine->tweens.cancel(picture); }

    /// Lights the tile up for a second and a half.
    void flash(Action onComplete);

protected:
    using MetroButton::MetroButton;

    static Vec2 titlePadding() { return {5, _("tile_title_y", 0.0)}; }
    static double titleSize() { return _("tile_title_font_size", 26); }

    struct Subtitle {
        std::string text;
        double fontSize = 12;
        double spacing = 0;
        /// Of its top, from the tile's.
        double y = _("subtitle_y", 36);
    };
    void addSubtitle(const Subtitle& subtitle);
};

} // namespace vemdrel
