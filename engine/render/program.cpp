/*
 * Builds a shader program from a fixed vertex shader and a fragment shader put together for the
 * filter and mask, and sets its uniforms and textures for a batch. The constructor looks the
 * uniform locations up once; use() then only fills them in. Both need a current GL context.
 */
#include "engine/render/program.hpp"

#include "engine/filters.hpp"

#include <GLES2/gl2.h>

#include <stdexcept>

namespace vemdrel {
namespace {

constexpr const char* kVertexShader = R"(
    attribute vec2 aPosition;
    attribute vec2 aUv;
    attribute vec4 aColor;
    uniform vec2 pixelScale;
    uniform mat3 pixelToMask;
    varying vec2 vUv;
    varying vec2 vMaskUv;
    varying vec4 vColor;

    void main() {
        vUv = aUv;
        vColor = aColor;
        vMaskUv = (pixelToMask * vec3(aPosition, 1.0)).xy;
        gl_Position = vec4(aPosition * pixelScale + vec2(-1.0, 1.0), 0.0, 1.0);
    })";

// A filter's code follows this and can read these names; it has to define shade(vec2), which
// main() calls.
constexpr const char* kFragmentHead = R"(
    precision highp float;
    uniform sampler2D picture;
    uniform sampler2D mask;
    uniform vec2 texelSize;
    uniform float time;
    varying vec2 vUv;
    varying vec2 vMaskUv;
    varying vec4 vColor;
)";

std::string fragmentShader(const Filter* filter, bool isMasked) {
    std::string source = kFragmentHead;
    // The parameters are declared ahead of the filter's code, as GLSL wants names declared before
    // use.
    if (filter)
        for (const auto& parameter : filter->parameters) source += "uniform float " + parameter.name + ";\n";
    source += filter ? filter->fragment : "vec4 shade(vec2 uv) { return texture2D(picture, uv); }";
    source += "\nvoid main() { gl_FragColor = shade(vUv) * vColor";
    return source + (isMasked ? " * texture2D(mask, vMaskUv).r; }" : "; }");
}

// Deleting an attached shader merely marks it: it goes when the program does. The log is read
// before that and cut to fit 1024 characters.
void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
}

float single(double value) { return static_cast<float>(value); }

} // namespace

Program::Program(const Filter* filter, bool isMasked) : program(glCreateProgram()) {
    attach(program, GL_VERTEX_SHADER, kVertexShader);
    attach(program, GL_FRAGMENT_SHADER, fragmentShader(filter, isMasked));
    // Locations take effect at linking, so they are bound before it.
    glBindAttribLocation(program, position, "aPosition");
    glBindAttribLocation(program, uv, "aUv");
    glBindAttribLocation(program, color, "aColor");
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("a shader program does not link");

    glUseProgram(program);
    // The mask reads from texture unit 1, while the picture stays on unit 0, the default. Uniforms
    // go to the program in use, hence glUseProgram first.
    glUniform1i(glGetUniformLocation(program, "mask"), 1);
    // A uniform the shader does not use has location -1, which glUniform calls ignore.
    pixelScale = glGetUniformLocation(program, "pixelScale");
    time = glGetUniformLocation(program, "time");
    texelSize = glGetUniformLocation(program, "texelSize");
    pixelToMask = glGetUniformLocation(program, "pixelToMask");
    // The same order as the values in DrawState::parameters, which are matched by index.
    if (filter)
        for (const auto& parameter : filter->parameters)
            parameters.push_back(glGetUniformLocation(program, parameter.name.c_str()));
}

Program::~Program() { glDeleteProgram(program); }

void Program::use(const DrawState& state, Vec2 viewport) const {
    glUseProgram(program);
    // Together with the shader's offset, this takes pixel (0, 0) to (-1, 1), the top left, and the
    // far corner of the viewport to (1, -1).
    glUniform2f(pixelScale, single(2 / viewport.x), single(-2 / viewport.y));
    if (state.filter) {
        glUniform1f(time, single(state.time));
        glUniform2f(texelSize, single(state.texelSize.x), single(state.texelSize.y));
        for (std::size_t i = 0; i < parameters.size(); ++i) glUniform1f(parameters[i], single(state.parameters[i]));
    }
    if (state.maskTexture) {
        const Transform& m = state.pixelToMask;
        // Column by column, as GL expects; the translation is the third column.
        const std::array columns{single(m.a), single(m.b),  0.F,          single(m.c), single(m.d),
                                 0.F,         single(m.tx), single(m.ty), 1.F};
        glUniformMatrix3fv(pixelToMask, 1, GL_FALSE, columns.data());
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, state.maskTexture);
        // Unit 0 is made active again, or the picture would be bound over the mask.
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, state.texture);
    // Colours are premultiplied, so the source counts in full. An additive vertex has alpha 0 and
    // so leaves what lies beneath undimmed.
    glBlendFunc(GL_ONE, state.isScreenBlended ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace vemdrel
