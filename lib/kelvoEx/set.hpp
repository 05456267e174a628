// The options that every display object takes, and pictures by name.
#pragma once

#include "engine/shape.hpp"
#include "platform/files.hpp"

namespace vemdrel {

/// What is left out stays as it is. Designated initialisers must follow this order.
struct SetOptions {
    Borrowed<Group> parent;
    std::optional<double> x, y;
    /// Where an edge of a centred object lands, by its size before any `scale` given here.
    std::optional<double> top, left, bottom, right;
    std::optional<double> w, h, wh;
    Option<Vec2> anchor;
    std::optional<double> scale, xScale, yScale, rotation, alpha;

    /// Fills a shape with a picture of the resources.
    std::optional<std::string> image;
    std::optional<Gradient> gradient;
    /// The fill colour, or the tint of a picture.
    Option<Color> bg;
    std::optional<double> border;
    Option<Color> borderColor;
    std::optional<BlendMode> blendMode;

    std::optional<bool> isVisible, isHitTestable;
    /// Swallows every touch and tap, even while hidden, for as long as it stays hit-testable.
    bool noTouch = false;
    bool toFront = false, toBack = false;

    /// Any of the three makes the object a plain button: no pressed look, no delay, no lock. Sliding off cancels.
    Action onPress, onCancel, onRelease;
};

void set(Borrowed<DisplayObject> object, const SetOptions& options);

/// Null when it does not load, or when there is no path.
[[nodiscard]] Ref<Texture> loadImage(const std::string& path, Dir dir = Dir::res);

/// Masks the object with one of the generic shapes of img/mask/, stretched to `size`.
void setDynamicMask(Borrowed<DisplayObject> object, const std::string& shape = "rect", Vec2 size = {80, 80},
                    Vec2 position = {});

} // namespace vemdrel
