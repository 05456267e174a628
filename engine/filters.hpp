// Fragment filters, applied by name to the picture of a shape.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace vemdrel {

struct Filter {
    struct Parameter {
        std::string name;
        double fallback = 0;
        double min = 0;
        double max = 1;
    };

    std::string name;
    std::vector<Parameter> parameters;
    /// Keeps the screen redrawing while it shows.
    bool isTimeDependent = false;
    /// GLSL that defines `vec4 shade(vec2 uv)`. It sees each parameter as a float, `picture` (premultiplied),
    /// `texelSize`, and `time` in seconds. Its result is multiplied by the object's tint and alpha.
    std::string fragment;
};

inline constexpr const char* kGrayscaleFilter = "filter.grayscale";

class Filters {
public:
    Filters() {
        define({.name = kGrayscaleFilter, .fragment = R"(
            vec4 shade(vec2 uv) {
                vec4 color = texture2D(picture, uv);
                return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
            })"});
    }

    /// The first definition of a name stands.
    void define(const Filter& filter) { filters.emplace(filter.name, filter); }

    const Filter* find(const std::string& name) const {
        const auto found = filters.find(name);
        return found == filters.end() ? nullptr : &found->second;
    }

    const std::map<std::string, Filter>& all() const { return filters; }

private:
    std::map<std::string, Filter> filters;
};

} // namespace vemdrel
