// Points, boxes and affine transforms. x grows to the right, y downwards, angles are degrees clockwise.
#pragma once

#include <algorithm>
#include <cmath>

namespace vemdrel {

struct Vec2 {
    double x = 0;
    double y = 0;

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vec2&) const = default;
    double dot(Vec2 other) const { return x * other.x + y * other.y; }
    double length() const { return std::sqrt(dot(*this)); }
};

struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    /// A box of `size` placed so that the origin lies at `anchor`, given in fractions of the size.
    static Bounds around(Vec2 size, Vec2 anchor = {0.5, 0.5}) {
        return {-size.x * anchor.x, -size.y * anchor.y, size.x * (1 - anchor.x), size.y * (1 - anchor.y)};
    }

    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    Vec2 size() const { return {width(), height()}; }
    Vec2 center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }

    /// The bottom edge is outside, so that stacked rows never share a point.
    bool contains(Vec2 point) const { return point.x >= xMin && point.x <= xMax && point.y >= yMin && point.y < yMax; }
    bool overlaps(const Bounds& other) const {
        return xMin < other.xMax && other.xMin < xMax && yMin < other.yMax && other.yMin < yMax;
    }
    Bounds widened(Vec2 edge) const { return {xMin - edge.x, yMin - edge.y, xMax + edge.x, yMax + edge.y}; }
    Bounds united(const Bounds& other) const {
        return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
                std::max(yMax, other.yMax)};
    }
    bool operator==(const Bounds&) const = default;
};

constexpr double radians(double degrees) { return degrees * 3.14159265358979323846 / 180; }

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns, then moves.
    static Transform placing(Vec2 position, Vec2 scale, double rotation = 0) {
        if (rotation == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
        const double sine = std::sin(radians(rotation));
        const double cosine = std::cos(radians(rotation));
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
    }

    Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the transformed one.
    Bounds operator()(const Bounds& box) const {
        const Vec2 middle = (*this)(box.center());
        const Vec2 reach{(std::abs(a * box.width()) + std::abs(c * box.height())) / 2,
                         (std::abs(b * box.width()) + std::abs(d * box.height())) / 2};
        return Bounds{middle.x, middle.y, middle.x, middle.y}.widened(reach);
    }

    /// Applies `inner` first.
    Transform operator*(const Transform& inner) const {
        const Vec2 origin = (*this)(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    double determinant() const { return a * d - b * c; }
    bool isUpright() const { return b == 0 && c == 0; }

    /// A flattened transform has no inverse; its results are not finite and lie in no box.
    Transform inverse() const {
        const double k = 1 / determinant();
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }
    bool operator==(const Transform&) const = default;
};

} // namespace vemdrel
