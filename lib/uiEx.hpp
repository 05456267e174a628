// The UI constructors. Each takes its own options and then those of `set`, and puts the new object into `parent`, or
// else into the scene that is being built.
#pragma once

#include "engine/text.hpp"
#include "lib/kelvoEx/layout.hpp"
#include "lib/kelvoEx/set.hpp"

namespace vemdrel {

/// `set`, with the default parent.
void adopt(Borrowed<DisplayObject> object, const SetOptions& placement);

/// Builds a component: a display object of a class of its own.
template <std::derived_from<DisplayObject> T>
Ref<T> _UI(typename T::Options options, const SetOptions& placement) {
    auto component = std::make_shared<T>(std::move(options));
    adopt(component, placement);
    return component;
}

template <std::derived_from<DisplayObject> T>
Ref<T> _UI(const SetOptions& placement = {}) {
    auto component = std::make_shared<T>();
    adopt(component, placement);
    return component;
}

/// From the bottom up.
using Children = std::initializer_list<Ref<DisplayObject>>;

Ref<Group> _GROUP(const SetOptions& placement = {}, Children children = {});
/// 100 by 30 until sized.
Ref<Container> _CONTAINER(const SetOptions& placement, Children children = {});

/// White, and 1 by 1 until sized.
Ref<Shape> _RECT(const SetOptions& placement);

struct RoundRectOptions {
    double corner = 5;
};
Ref<Shape> _ROUND_RECT(RoundRectOptions options, const SetOptions& placement);

struct CircleOptions {
    double radius = 0;
};
Ref<Shape> _CIRCLE(CircleOptions options, const SetOptions& placement);

/// A slot for a picture. It keeps its tint, and a width or height that it was given, from one picture to the next.
class Image : public Shape {
public:
    Image() : Shape(0, 0) {}

    /// False, and the slot is empty, when there is no path or the picture does not load.
    bool setImg(const std::string& path = {}, Dir dir = Dir::res);

    void setWidth(double width) override;
    void setHeight(double height) override;
    /// Tints the picture shown; an empty slot keeps the tint it had for the next one.
    void setFillColor(Color color) override;
    void draw(Canvas& canvas) const override;

private:
    bool hasOwnWidth = false;
    bool hasOwnHeight = false;
};

Ref<Image> _IMG(const std::string& path, const SetOptions& placement = {});

struct LabelOptions {
    std::string text;
    std::string font = getFont();
    double fontSize = getFontSize() + 1;
    Color color;
    Align align = Align::center;
    /// Wraps at this width.
    double width = 0;
    /// Shrinks to fit this width: for a line that some language makes too long.
    double maxWidth = 0;
};
Ref<Text> _LABEL(const LabelOptions& options, const SetOptions& placement = {});

struct BitmapLabelOptions {
    std::string text;
    /// "number", "droid", "flat" or "mono".
    std::string font = "number";
    double fontSize = 16;
    Color color;
    double spacing = 0;
};
Ref<BitmapText> _BITMAP_LABEL(const BitmapLabelOptions& options, const SetOptions& placement = {});

} // namespace vemdrel
