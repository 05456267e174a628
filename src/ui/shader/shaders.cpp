/*
 * Describes two animated fragment filters, each with its name, its adjustable parameters and the
 * shader code that uses them.
 */
#include "src/ui/shader/shaders.hpp"

#include "src/ui/_EFFECT.hpp"

namespace vemdrel {

// At 1.2 the coordinate 1 is read at about 0.83. The waves then move it by at most 0.0049 across
// and 0.0039 down.
Filter waterFilter() {
    return {.name = kWaterFilter,
            .parameters = {{"h", 1.2, 0, 4}, {"v", 1.2, 0, 4}},
            .isTimeDependent = true,
            .fragment = R"(
        vec4 shade(vec2 uv) {
            uv /= vec2(h, v);
            uv.y += 0.0019 * cos(45.0 * (uv.y + 0.04 * time)) + 0.002 * cos(10.0 * (uv.y + 0.1 * time));
            uv.x += 0.0029 * sin(15.0 * (uv.y + 0.07 * time)) + 0.002 * sin(15.0 * (uv.y + 0.1 * time));
            return texture2D(picture, uv);
        })"};
}

// With `p1` at 0.5 the stripes vary the opacity between half and full. Blue is replaced by the
// colour's length, which is never less than red or green and so gives the blue cast. The moving
// band adds up to 0.2 and drops out briefly twice per unit of time.
Filter monitorFilter() {
    return {.name = kMonitorFilter,
            .parameters = {{"p1", 0.5, 0, 4}, {"p2", 1, 0, 4}, {"p3", 0.2, 0, 4}},
            .isTimeDependent = true,
            .fragment = R"(
        vec4 shade(vec2 uv) {
            vec4 color = texture2D(picture, uv);
            vec2 texel = uv / texelSize;
            color.a *= p1 * abs(sin(p2 * texel.x + 0.1 * time)) + (1.0 - p1);
            color.rgb = 0.3 * vec3(color.rg, length(color.rgb));
            float band = clamp(sin(texel.y / 200.0 - 3.0 * time), 0.8, 1.0) - 0.8;
            color.rgb += (band * step(0.02, fract(2.0 * time)) + p3) * color.a;
            return color;
        })"};
}

} // namespace vemdrel
