/*
 * Builds the basic display objects and passes them to `adopt`, which finds them a place in the
 * tree and applies the caller's options. `Image` is a slot whose picture can change: it remembers
 * which dimensions were set from outside and takes the others from the picture it loads.
 */
#include "lib/uiEx.hpp"

#include "engine/engine.hpp"
#include "lib/storyboardEx.hpp"

namespace vemdrel {
namespace {

template <class T>
Ref<T> placed(Ref<T> object, const SetOptions& placement) {
    adopt(object, placement);
    return object;
}

template <class T>
Ref<T> holding(Ref<T> group, Children children) {
    for (const auto& child : children) group->insert(child);
    return group;
}

} // namespace

// Without a parent the object goes into the active scene, or onto the stage while there is no
// scene. That happens before `set`, so the options reach an object that is already in the tree.
void adopt(Borrowed<DisplayObject> object, const SetOptions& placement) {
    const Ref<Scene>& scene = storyboard->activeScene;
    if (!placement.parent) (scene ? *scene : *engine->screen.stage).insert(object);
    set(object, placement);
}

Ref<Group> _GROUP(const SetOptions& placement, Children children) {
    return placed(holding(std::make_shared<Group>(), children), placement);
}

Ref<Container> _CONTAINER(const SetOptions& placement, Children children) {
    return placed(holding(std::make_shared<Container>(100, 30), children), placement);
}

Ref<Shape> _RECT(const SetOptions& placement) { return placed(std::make_shared<Shape>(1, 1), placement); }

Ref<Shape> _ROUND_RECT(RoundRectOptions options, const SetOptions& placement) {
    return placed(std::make_shared<Shape>(1, 1, options.corner), placement);
}

Ref<Shape> _CIRCLE(CircleOptions options, const SetOptions& placement) {
    // A radius of 10 gives a 20 by 20 shape whose corners of 10 meet in a circle.
    return placed(std::make_shared<Shape>(options.radius * 2, options.radius * 2, options.radius), placement);
}

bool Image::setImg(const std::string& path, Dir dir) {
    texture = loadImage(path, dir);
    effect = {};
    const Vec2 natural = texture ? texture->size() : Vec2();
    // The `Shape::` calls bypass the overrides, which would mark the size as set from outside and
    // keep the next picture from changing it. Without a texture the natural size is 0 by 0, so
    // such a dimension collapses.
    if (!hasOwnWidth) Shape::setWidth(natural.x);
    if (!hasOwnHeight) Shape::setHeight(natural.y);
    return texture != nullptr;
}

void Image::setWidth(double width) {
    hasOwnWidth = true;
    Shape::setWidth(width);
}

void Image::setHeight(double height) {
    hasOwnHeight = true;
    Shape::setHeight(height);
}

void Image::setFillColor(Color color) {
    if (texture) Shape::setFillColor(color);
}

void Image::draw(Canvas& canvas) const {
    if (texture) Shape::draw(canvas);
}

Ref<Image> _IMG(const std::string& path, const SetOptions& placement) {
    auto image = std::make_shared<Image>();
    // The colour it is made with serves every picture it will show.
    if (placement.bg) image->Shape::setFillColor(*placement.bg);
    // Loaded before it is placed, so the natural size is there when the options are applied.
    image->setImg(path);
    return placed(image, placement);
}

Ref<Text> _LABEL(const LabelOptions& options, const SetOptions& placement) {
    auto label = std::make_shared<Text>(
        options.text, TextStyle{options.font, options.fontSize, options.width, options.align, options.maxWidth});
    label->setColor(options.color);
    return placed(label, placement);
}

Ref<BitmapText> _BITMAP_LABEL(const BitmapLabelOptions& options, const SetOptions& placement) {
    auto label = std::make_shared<BitmapText>(options.text, options.font, options.fontSize);
    label->setColor(options.color);
    label->setSpacing(options.spacing);
    return placed(label, placement);
}

} // namespace vemdrel
