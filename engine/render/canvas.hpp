// Turns display objects into triangles. Transforms, tints, clipping and additive blending all go into the vertices,
// so neighbours that share a texture share a draw call.
#pragma once

#include "engine/render/textureStore.hpp"
#include "engine/shape.hpp"

#include <span>

namespace vemdrel {

struct Filter;

/// In pixels of the viewport, with a premultiplied colour.
struct Vertex {
    float x, y, u, v, r, g, b, a;
    bool operator==(const Vertex&) const = default;
};

/// What cannot change within a draw call.
struct DrawState {
    static constexpr std::size_t kMostParameters = 4;

    unsigned texture = 0;
    bool isScreenBlended = false;
    const Filter* filter = nullptr;
    std::array<double, kMostParameters> parameters{};
    Vec2 texelSize;
    double time = 0;
    unsigned maskTexture = 0;
    Transform pixelToMask;
    bool operator==(const DrawState&) const = default;
};

struct DrawList {
    struct Batch {
        DrawState state;
        int vertexCount = 0;
        bool operator==(const Batch&) const = default;
    };
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
    bool operator==(const DrawList&) const = default;
};

struct Paint {
    Color color;
    const Gradient* gradient = nullptr;
    Texture* texture = nullptr;
    /// The part of the texture, in fractions of its size.
    Bounds source{0, 0, 1, 1};
    const FillEffect* effect = nullptr;
    /// Smoothing a turned box takes five times the triangles, which a speck in flight does not repay.
    bool smoothsEdges = true;
};

class Canvas {
    struct Context {
        Transform toPixels;
        double alpha = 1;
        BlendMode blendMode = BlendMode::normal;
        const Mask* mask = nullptr;
        Transform maskedToPixels;
    };

public:
    Canvas(DrawList& list, TextureStore& textures, Vec2 viewport, Vec2 density);

    /// Applies a further transform, alpha and blend mode for as long as it lives.
    class Placement {
    public:
        Placement(Canvas& canvas, const Transform& transform, double alpha, BlendMode blendMode);
        ~Placement() { canvas.context = outer; }
        Placement(const Placement&) = delete;

    private:
        Canvas& canvas;
        Context outer;
    };

    /// Confines drawing to a box for as long as it lives.
    class Clip {
    public:
        Clip(Canvas& canvas, const Bounds& box);
        ~Clip();
        Clip(const Clip&) = delete;

    private:
        Canvas& canvas;
        Bounds outerView;
    };

    void draw(const DisplayObject& object);
    void fill(const Bounds& box, double corner, const Paint& paint);
    void stroke(const Bounds& box, double corner, double width, Color color);

    bool isInView(const Bounds& box) const { return context.toPixels(box).overlaps(view); }
    /// Pixels per content unit, whatever the object's own scale.
    Vec2 density() const { return pixelsPerUnit; }
    /// The nearest point that lies on a pixel's corner. Scaled or turned objects are left alone: they are in motion.
    Vec2 snapped(Vec2 point) const;

private:
    class Brush;
    /// Points with `normal.dot(point) >= offset` are inside.
    struct Edge {
        Vec2 normal;
        double offset = 0;
    };

    Brush brush(const Bounds& box, const Paint& paint);
    Vec2 pixelSize() const;
    void band(const Brush& brush, std::span<const Vec2> inner, double innerCover, std::span<const Vec2> outer,
              double outerCover);
    void polygon(std::span<const Vertex> corners);

    DrawList& list;
    TextureStore& textures;
    Vec2 pixelsPerUnit;
    Context context;
    Bounds view;
    std::vector<Edge> edges;
    std::vector<Vertex> clipped, scratch;
};

} // namespace vemdrel
