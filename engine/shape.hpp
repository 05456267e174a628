// Rectangles, rounded rectangles and circles, filled with a colour, a gradient or a picture; and sprites.
#pragma once

#include "engine/displayObject.hpp"

#include <map>
#include <string>

namespace vemdrel {

struct Gradient {
    enum class Direction { down, up, right, left };
    Color from;
    Color to;
    Direction direction = Direction::down;
};

/// A filter of `Filters` by name, with the parameters that differ from its defaults.
struct FillEffect {
    std::string name;
    std::map<std::string, double> parameters;
};

class Shape : public DisplayObject {
public:
    /// A radius of half the size makes a circle.
    double corner = 0;
    /// Tints the picture or the gradient when there is one.
    Color fillColor;
    std::optional<Gradient> gradient;
    Ref<Texture> texture;
    FillEffect effect;
    /// Centred on the outline.
    double strokeWidth = 0;
    Color strokeColor;

    Shape(double width, double height, double corner = 0) : corner(corner), size{width, height} {}
    /// A picture at its natural size.
    explicit Shape(Ref<Texture> picture);

    /// Replaces the whole fill, tint and effect included. With no picture the shape is left empty.
    void setFill(Ref<Texture> picture);

    void setFillColor(Color color) override { fillColor = color; }
    void setWidth(double width) override { size.x = std::max(width, 0.0); }
    void setHeight(double height) override { size.y = std::max(height, 0.0); }
    Bounds localBounds() const override { return anchored(size); }
    void draw(Canvas& canvas) const override;

private:
    Vec2 size;
};

/// Frames of one size, in rows from the top left of a picture, shown one after another.
struct Sheet {
    Ref<Texture> texture;
    Vec2 frameSize;
    int frames = 1;
    /// Milliseconds for all frames.
    double time = 1000;
    bool loops = false;

    /// The part of the picture shown `elapsed` ms after the start, in fractions of its size.
    Bounds frameAt(double elapsed) const;
};

/// Rests on its first frame until played and, unless it loops, on its last afterwards.
class Sprite : public DisplayObject {
public:
    explicit Sprite(Sheet sheet) : sheet(std::move(sheet)) {}

    /// Starts from the first frame.
    void play();

    void setFillColor(Color color) override { tint = color; }
    Bounds localBounds() const override { return anchored(sheet.frameSize); }
    void draw(Canvas& canvas) const override;

private:
    Sheet sheet;
    Color tint;
    std::optional<double> startTime;
};

} // namespace vemdrel
