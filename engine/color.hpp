// Colours as screens write them: "#7AC5A5", "#fff" or {0, 0, 0, 150}.
#pragma once

#include <string_view>

namespace vemdrel {

struct Color {
    /// From 0 to 1, not premultiplied.
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;

    /// Channels from 0 to 255.
    constexpr Color(double red, double green, double blue, double alpha)
        : r(unit(red)), g(unit(green)), b(unit(blue)), a(unit(alpha)) {}

    /// Opaque, unless it replaces a translucent default: see `over`.
    constexpr Color(double red, double green, double blue) : Color(red, green, blue, 255) { isAlphaOpen = true; }

    constexpr Color(const char* hex) : r(channel(hex, 0)), g(channel(hex, 1)), b(channel(hex, 2)) {}

    /// Channels from 0 to 1.
    static constexpr Color fractions(double red, double green, double blue, double alpha = 1) {
        return {red * 255, green * 255, blue * 255, alpha * 255};
    }

    /// This colour in place of `fallback`, whose alpha stays when only three channels were written.
    constexpr Color over(Color fallback) const { return withAlpha(isAlphaOpen ? fallback.a : a); }
    constexpr Color withAlpha(double alpha) const { return fractions(r, g, b, alpha); }
    constexpr bool operator==(const Color& other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }

private:
    bool isAlphaOpen = false;

    static constexpr float unit(double value) { return static_cast<float>(value / 255); }
    static constexpr int digit(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }
    static constexpr float channel(std::string_view hex, std::size_t index) {
        if (hex.size() == 4) return unit(digit(hex[1 + index]) * 17);
        return hex.size() < 7 ? 0 : unit(digit(hex[1 + index * 2]) * 16 + digit(hex[2 + index * 2]));
    }
};

enum class BlendMode { normal, add, screen };

} // namespace vemdrel
