/*
 * Cuts painted boxes into triangles in viewport pixels and appends them to a draw list, batched by
 * draw state. Drawing an object composes its transform, alpha and blend mode into a shared
 * context; the object's fills and strokes then make a brush, which picks the texture and opens a
 * batch if the state differs. Their polygons are cut at the active clip edges before they reach
 * the list. A brush has to be made before its polygons, which are counted into the last batch.
 * Placements and clips restore what they found, so they must end in reverse order.
 */
#include "engine/render/canvas.hpp"

#include "engine/engine.hpp"
#include "engine/filters.hpp"

namespace vemdrel {
namespace {

// Goes round from the top left, clockwise with y pointing down; the turning angle in Outline and
// the edge normals in Clip depend on this order.
std::array<Vec2, 4> cornersOf(const Bounds& box) {
    return {{{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}}};
}

/// A rounded box that can be traced at any distance from its edge, always with the same number of points.
class Outline {
public:
    // The corner is limited to half the shorter side, and steps grow with the root of its size in
    // pixels: 20 pixels give 5 steps, hence 6 points a corner.
    Outline(const Bounds& box, double corner, Vec2 pixel)
        : box(box), corner(std::min({corner, box.width() / 2, box.height() / 2})),
          steps(corner > 0 ? static_cast<int>(std::clamp(std::sqrt(this->corner / pixel.x) * 1.2, 1.0, 24.0)) : 0) {}

    std::vector<Vec2> at(Vec2 distance) const {
        // Shrinking stops at half the size, where the box collapses to a line instead of turning
        // inside out.
        const Bounds edge =
            box.widened({std::max(distance.x, -box.width() / 2), std::max(distance.y, -box.height() / 2)});
        // The radius grows with the distance, so the arcs keep their centres: corner 10 at
        // distance 0.5 has radius 10.5. Square corners keep radius 0 and one point each.
        const double radius = steps > 0 ? std::max(corner + distance.x, 0.0) : 0;
        std::vector<Vec2> points;
        double angle = 180;
        for (const Vec2 centre : cornersOf(edge.widened({-radius, -radius}))) {
            for (int i = 0; i <= steps; ++i) {
                const double turn = radians(angle + 90.0 * i / std::max(steps, 1));
                points.push_back(centre + Vec2{std::cos(turn), std::sin(turn)} * radius);
            }
            angle += 90;
        }
        return points;
    }

private:
    Bounds box;
    double corner;
    int steps;
};

/// Gives a hairline a whole number of pixels, so that it neither vanishes nor varies with its position.
Bounds evenlyThick(const Bounds& box, Vec2 pixel) {
    // A size of 2.4 pixels loses 0.2 on each side to become 2, and one of 0.3 gains 0.35 to become
    // 1. From 4 pixels on nothing changes.
    const auto gain = [](double size, double unit) {
        return size < 4 * unit ? (std::max(std::round(size / unit), 1.0) * unit - size) / 2 : 0;
    };
    return box.widened({gain(box.width(), pixel.x), gain(box.height(), pixel.y)});
}

Vertex between(const Vertex& from, const Vertex& to, float t) {
    const auto mix = [&](float Vertex::*field) { return std::lerp(from.*field, to.*field, t); };
    return {mix(&Vertex::x), mix(&Vertex::y), mix(&Vertex::u), mix(&Vertex::v),
            mix(&Vertex::r), mix(&Vertex::g), mix(&Vertex::b), mix(&Vertex::a)};
}

// The fraction runs from the top left, so up and left count backwards: a quarter of the way down,
// an upward gradient is at 0.75.
Color shadeOf(const Gradient& gradient, Vec2 fraction) {
    using enum Gradient::Direction;
    const auto way = gradient.direction;
    const double along = way == down || way == up ? fraction.y : fraction.x;
    const double t = way == down || way == right ? along : 1 - along;
    const auto mix = [&](float Color::*channel) { return std::lerp(gradient.from.*channel, gradient.to.*channel, t); };
    return Color::fractions(mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a));
}

// The time stays 0 for filters that do not depend on it, so that it cannot make their states
// differ and split a batch.
void applyFilter(DrawState& state, const Filter& filter, const FillEffect& effect) {
    state.filter = &filter;
    if (filter.isTimeDependent) state.time = engine->now() / 1000;
    for (std::size_t i = 0; i < filter.parameters.size(); ++i) {
        const auto& parameter = filter.parameters[i];
        const auto given = effect.parameters.find(parameter.name);
        // Given values are held to the parameter's range, the fallback is taken as it is. A filter
        // with more than kMostParameters parameters throws here.
        state.parameters.at(i) = given == effect.parameters.end()
                                     ? parameter.fallback
                                     : std::clamp(given->second, parameter.min, parameter.max);
    }
}

} // namespace

/// Makes the vertices of one painted box.
class Canvas::Brush {
public:
    // Keeps a reference to the context, so the brush must be used up before a placement changes
    // it.
    Brush(const Context& context, const Bounds& box, const Paint& paint, const TextureStore::Place& place)
        : context(context), box(box), paint(paint), place(place) {}

    // A picture whose own edges are transparent already fades out.
    bool needsSmoothing() const { return place.hasHardEdges && paint.smoothsEdges; }

    // Points outside the box, as in the smoothing bands, take the colour and texel of its nearest
    // edge. The box must not be empty, since its size is a divisor.
    Vertex at(Vec2 point, double cover = 1) const {
        const Vec2 fraction{std::clamp((point.x - box.xMin) / box.width(), 0.0, 1.0),
                            std::clamp((point.y - box.yMin) / box.height(), 0.0, 1.0)};
        const Color shade = paint.gradient ? shadeOf(*paint.gradient, fraction) : Color();
        const Vec2 pixel = context.toPixels(point);
        const auto alpha = static_cast<float>(paint.color.a * shade.a * context.alpha * cover);
        // Premultiplied colour that covers nothing is added to what lies beneath.
        return {static_cast<float>(pixel.x),
                static_cast<float>(pixel.y),
                static_cast<float>(place.uv.xMin + place.uv.width() * fraction.x),
                static_cast<float>(place.uv.yMin + place.uv.height() * fraction.y),
                paint.color.r * shade.r * alpha,
                paint.color.g * shade.g * alpha,
                paint.color.b * shade.b * alpha,
                context.blendMode == BlendMode::add ? 0 : alpha};
    }

private:
    const Context& context;
    Bounds box;
    Paint paint;
    TextureStore::Place place;
};

Canvas::Canvas(DrawList& list, TextureStore& textures, Vec2 viewport, Vec2 density)
    : list(list), textures(textures),
      pixelsPerUnit(density), context{.toPixels = Transform::placing({}, density)}, view{0, 0, viewport.x, viewport.y} {
    list.batches.clear();
    list.vertices.clear();
}

Canvas::Placement::Placement(Canvas& canvas, const Transform& transform, double alpha, BlendMode blendMode)
    : canvas(canvas), outer(canvas.context) {
    // The new transform applies first, then the outer one. Alphas multiply, so 0.5 within 0.5
    // gives 0.25, while a normal blend mode keeps the outer one.
    canvas.context.toPixels = outer.toPixels * transform;
    canvas.context.alpha *= std::clamp(alpha, 0.0, 1.0);
    if (blendMode != BlendMode::normal) canvas.context.blendMode = blendMode;
}

// The edges are stored in pixels, so transforms applied later do not move them, and a turned box
// clips along its slanting sides.
Canvas::Clip::Clip(Canvas& canvas, const Bounds& box) : canvas(canvas), outerView(canvas.view) {
    const Transform& toPixels = canvas.context.toPixels;
    const auto corners = cornersOf(box);
    // A mirroring transform reverses the order of the corners, which would make the normals point
    // outwards.
    const double inwards = toPixels.determinant() < 0 ? -1 : 1;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = toPixels(corners[i]);
        const Vec2 along = toPixels(corners[(i + 1) % corners.size()]) - from;
        const Vec2 normal = Vec2{-along.y, along.x} * inwards;
        canvas.edges.push_back({normal, normal.dot(from)});
    }
    const Bounds inside = toPixels(box);
    // The view is an upright box around the clip, good enough to skip what is out of sight; the
    // exact cut is made in polygon().
    canvas.view = {std::max(inside.xMin, outerView.xMin), std::max(inside.yMin, outerView.yMin),
                   std::min(inside.xMax, outerView.xMax), std::min(inside.yMax, outerView.yMax)};
}

Canvas::Clip::~Clip() {
    canvas.edges.resize(canvas.edges.size() - 4);
    canvas.view = outerView;
}

void Canvas::draw(const DisplayObject& object) {
    // A scale of 0 would also make pixelSize() divide by 0.
    if (!object.isVisible || object.alpha <= 0 || object.xScale == 0 || object.yScale == 0) return;
    const Placement placement(*this, object.transform(), object.alpha, object.blendMode);
    // The mask replaces an outer one and holds for whatever the object draws within it. Its
    // transform is kept apart because children change toPixels further.
    if (object.mask && object.mask->texture) {
        context.mask = &*object.mask;
        context.maskedToPixels = context.toPixels;
    }
    object.draw(*this);
}

void Canvas::fill(const Bounds& box, double corner, const Paint& paint) {
    if (paint.color.a <= 0 || box.width() <= 0 || box.height() <= 0 || !isInView(box)) return;
    // A picture that is late is left out of this frame.
    if (paint.texture && textures.isLate(*paint.texture)) return;
    const Brush paintBrush = brush(box, paint);

    // Two triangles do for an upright box with square corners. Pictures keep their exact size
    // there; plain fills are fitted to whole pixels when thin.
    if (corner <= 0 && (context.toPixels.isUpright() || !paintBrush.needsSmoothing())) {
        const auto [a, b, c, d] = cornersOf(paint.texture ? box : evenlyThick(box, pixelSize()));
        return polygon(std::array{paintBrush.at(a), paintBrush.at(b), paintBrush.at(c), paintBrush.at(d)});
    }

    // Curved and slanting edges fade out over one pixel.
    const Outline outline(box, corner, pixelSize());
    const auto inner = outline.at(pixelSize() * -0.5);
    std::vector<Vertex> body;
    body.reserve(inner.size());
    for (const Vec2 point : inner) body.push_back(paintBrush.at(point));
    polygon(body);
    // Cover falls from 1 half a pixel inside to 0 half a pixel outside. A square box thus takes 2
    // triangles for the body and 8 for the band.
    band(paintBrush, inner, 1, outline.at(pixelSize() * 0.5), 0);
}

void Canvas::stroke(const Bounds& box, double corner, double width, Color color) {
    if (color.a <= 0 || box.width() <= 0 || box.height() <= 0 || !isInView(box.widened({width, width}))) return;
    const Brush paintBrush = brush(box, {.color = color});
    const Vec2 pixel = pixelSize();
    // The line lies astride the box's edge. At 3 pixels wide, it is solid for 1 pixel to each side
    // and fades over one more. Below one pixel the solid part is 0 and cover drops instead, to 0.5
    // for half a pixel.
    const Vec2 solid{std::max(width - pixel.x, 0.0) / 2, std::max(width - pixel.y, 0.0) / 2};
    const double cover = std::min(width / pixel.x, 1.0);

    const Outline outline(box, corner, pixel);
    const auto inner = outline.at(solid * -1);
    const auto outer = outline.at(solid);
    band(paintBrush, outline.at((solid + pixel) * -1), 0, inner, cover);
    band(paintBrush, inner, cover, outer, cover);
    band(paintBrush, outer, cover, outline.at(solid + pixel), 0);
}

Vec2 Canvas::snapped(Vec2 point) const {
    const Transform& toPixels = context.toPixels;
    if (!toPixels.isUpright() || toPixels.a != pixelsPerUnit.x || toPixels.d != pixelsPerUnit.y) return point;
    const Vec2 pixel = toPixels(point);
    // At density 2 with no offset, 3.3 becomes 6.6 pixels, is rounded to 7 and comes back as 3.5.
    return toPixels.inverse()(Vec2{std::round(pixel.x), std::round(pixel.y)});
}

Canvas::Brush Canvas::brush(const Bounds& box, const Paint& paint) {
    const Filter* filter = paint.texture && paint.effect ? engine->filters->find(paint.effect->name) : nullptr;
    const Vec2 pixel = pixelSize();
    // Plain fills use the white spot of the atlas, so they can share a batch with packed pictures.
    // A filter gets a texture of its own, so its reads beside a texel do not meet other pictures.
    const auto place =
        !paint.texture ? textures.white()
        : filter       ? textures.placeAlone(*paint.texture)
                       : textures.place(*paint.texture, paint.source, {box.width() / pixel.x, box.height() / pixel.y});

    DrawState state{.texture = place.texture, .isScreenBlended = context.blendMode == BlendMode::screen};
    if (filter) {
        applyFilter(state, *filter, *paint.effect);
        state.texelSize = place.texelSize;
    }
    if (const Mask* mask = context.mask) {
        // The mask is centred on its x and y, and the inverse maps its area to 0 to 1: 100 pixels
        // at scale 2 around x 50 reach from -50 to 150.
        const Vec2 size{mask->texture->size().x * mask->xScale, mask->texture->size().y * mask->yScale};
        const Vec2 corner = Vec2{mask->x, mask->y} - size * 0.5;
        state.maskTexture = textures.placeAlone(*mask->texture).texture;
        state.pixelToMask = (context.maskedToPixels * Transform::placing(corner, size)).inverse();
    }
    if (list.batches.empty() || list.batches.back().state != state) list.batches.push_back({state});
    return {context, box, paint, place};
}

Vec2 Canvas::pixelSize() const {
    const Transform& m = context.toPixels;
    // The length of each axis after the transform, inverted, so a turn does not matter: at scale 2
    // a pixel is 0.5 units.
    return {1 / Vec2{m.a, m.b}.length(), 1 / Vec2{m.c, m.d}.length()};
}

void Canvas::band(const Brush& brush, std::span<const Vec2> inner, double innerCover, std::span<const Vec2> outer,
                  double outerCover) {
    // Starting from the last points closes the ring. Both outlines must have the same number of
    // points, as those of one Outline do.
    std::array<Vertex, 4> quad{{{}, {}, brush.at(outer.back(), outerCover), brush.at(inner.back(), innerCover)}};
    for (std::size_t i = 0; i < inner.size(); ++i) {
        quad = {quad[3], quad[2], brush.at(outer[i], outerCover), brush.at(inner[i], innerCover)};
        polygon(quad);
    }
}

// Cuts a convex polygon at one clip edge after another, then fans it out from its first corner: n
// corners give n - 2 triangles, and fewer than three give none.
void Canvas::polygon(std::span<const Vertex> corners) {
    for (const Edge& edge : edges) {
        const auto depth = [&](const Vertex& v) { return edge.normal.dot({v.x, v.y}) - edge.offset; };
        if (std::ranges::all_of(corners, [&](const Vertex& v) { return depth(v) >= 0; })) continue;
        scratch.clear();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vertex& from = corners[i];
            const Vertex& to = corners[(i + 1) % corners.size()];
            if (depth(from) >= 0) scratch.push_back(from);
            // Adds the crossing point where a side changes from in to out: depths 3 and -1 put it
            // at 0.75. The signs differ, so the divisor is not 0.
            if ((depth(from) >= 0) != (depth(to) >= 0))
                scratch.push_back(between(from, to, static_cast<float>(depth(from) / (depth(from) - depth(to)))));
        }
        // The corners may lie in clipped while the next cut is written, hence the second buffer.
        std::swap(scratch, clipped);
        corners = clipped;
    }
    for (std::size_t i = 2; i < corners.size(); ++i) {
        list.vertices.insert(list.vertices.end(), {corners[0], corners[i - 1], corners[i]});
        list.batches.back().vertexCount += 3;
    }
}

} // namespace vemdrel
