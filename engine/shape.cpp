/*
 * Hands shapes and sprites to the canvas as filled boxes, a sprite choosing its part of the sheet
 * from the time since it was played.
 */
#include "engine/shape.hpp"

#include "engine/engine.hpp"
#include "engine/render/canvas.hpp"

namespace vemdrel {

Shape::Shape(Ref<Texture> picture) : size(picture ? picture->size() : Vec2()) { setFill(std::move(picture)); }

void Shape::setFill(Ref<Texture> picture) {
    texture = std::move(picture);
    fillColor = Color().withAlpha(texture ? 1 : 0);
    gradient.reset();
    effect = {};
}

void Shape::draw(Canvas& canvas) const {
    canvas.fill(localBounds(), corner,
                {.color = fillColor,
                 .gradient = gradient ? &*gradient : nullptr,
                 .texture = texture.get(),
                 .effect = effect.name.empty() ? nullptr : &effect});
    // Drawn after the fill, so the inner half of the stroke covers its edge.
    if (strokeWidth > 0) canvas.stroke(localBounds(), corner, strokeWidth, strokeColor);
}

Bounds Sheet::frameAt(double elapsed) const {
    // With 8 frames in 1000 ms, 800 ms gives 6.4 and so frame 6. In a sheet four columns wide that
    // is column 2 of row 1, both counted from 0.
    const double steps = std::floor(elapsed / time * frames);
    const double frame = loops ? std::fmod(steps, frames) : std::min(steps, frames - 1.0);
    // At least one column, since the frame is divided by this below.
    const double columns = std::max(std::floor(texture->size().x / frameSize.x), 1.0);
    const Vec2 cell{frameSize.x / texture->size().x, frameSize.y / texture->size().y};
    const Vec2 corner{std::fmod(frame, columns) * cell.x, std::floor(frame / columns) * cell.y};
    return {corner.x, corner.y, corner.x + cell.x, corner.y + cell.y};
}

void Sprite::play() { startTime = engine->now(); }

void Sprite::draw(Canvas& canvas) const {
    if (!sheet.texture) return;
    const Bounds frame = sheet.frameAt(startTime ? engine->now() - *startTime : 0);
    canvas.fill(localBounds(), 0, {.color = tint, .texture = sheet.texture.get(), .source = frame});
}

} // namespace vemdrel
