/*
 * Turns the display tree into GL calls in two steps. Each frame the tree is recorded through a
 * Canvas into the list `next`, which is compared with `shown`, the list last submitted. Only a
 * difference, a new upload or another window size leads to a swap and a submission, so a still
 * picture costs no drawing. Reading the screen back takes the same path with a framebuffer bound,
 * and must invalidate before and after.
 */
#include "engine/renderer.hpp"

#include "engine/engine.hpp"
#include "engine/filters.hpp"
#include "engine/render/program.hpp"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <chrono>
#include <cstring>

namespace vemdrel {
namespace {

GLint whole(double value) { return static_cast<GLint>(value); }

// GL keeps an error until it is asked for, so what is thrown here may stem from any earlier call.
// With NDEBUG defined nothing is checked.
void checkGl() {
#ifndef NDEBUG
    if (const GLenum error = glGetError()) throw std::runtime_error("GL error " + std::to_string(error));
#endif
}

/// Drivers compile a shader when it is first drawn with. This draws with each of them, too faintly to be seen, so that
/// it happens during start-up and not in the middle of a motion.
void rehearse(Canvas& canvas) {
    Shape speck(2, 2);
    // In an 8-bit channel 1e-4 of full strength is about 0.03 of a step, which rounds away.
    speck.alpha = 1e-4;
    speck.blendMode = BlendMode::screen;
    canvas.draw(speck);

    // Programs are kept apart by whether they mask, so the mask needs a draw of its own.
    speck.blendMode = BlendMode::normal;
    speck.mask = {std::make_shared<Texture>(Vec2{1, 1}, Bitmap(4, 4))};
    canvas.draw(speck);

    speck.mask.reset();
    speck.texture = std::make_shared<Texture>(Vec2{1, 1}, Bitmap(3, 3));
    for (const auto& [name, filter] : engine->filters->all()) {
        speck.effect = {name};
        canvas.draw(speck);
    }
}

/// While it lives, drawing goes to a texture.
class OffScreenTarget {
public:
    OffScreenTarget(int width, int height) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    ~OffScreenTarget() {
        // Deleting the bound framebuffer makes GL fall back to framebuffer 0, so drawing returns
        // to the window.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }
    OffScreenTarget(const OffScreenTarget&) = delete;

private:
    GLuint texture = 0;
    GLuint framebuffer = 0;
};

} // namespace

struct Renderer::State {
    TextureStore textures;
    std::map<std::pair<const Filter*, bool>, Program> programs;
    DrawList next, shown;
    // Empty when no earlier picture counts: the next frame is then drawn in any case, and
    // patiently.
    std::optional<Vec2> shownWindow;
    Statistics statistics;
    std::size_t filtersRehearsed = 0;
    // Declared after `textures`, so it is destroyed first and no opening reaches a store that is
    // gone.
    Subscription openings =
        engine->textures.opened.subscribe([this](const auto& texture) { textures.expect(texture); });

    bool render(Vec2 windowSize, bool isPatient) {
        const Letterbox box(engine->screen.size, windowSize);
        // Read before the frame begins, so that an upload during it forces a redraw even if the
        // triangles are equal.
        const auto revision = textures.revision();
        textures.beginFrame(isPatient);
        Canvas canvas(next, textures, box.viewport.size(), box.density);
        canvas.draw(engine->screen.root());
        // Runs again whenever the number of filters has changed. A patient frame leaves the count
        // alone, which puts the rehearsal off to a later frame and keeps it out of captures.
        if (!isPatient &&
            std::exchange(filtersRehearsed, engine->filters->all().size()) != engine->filters->all().size())
            rehearse(canvas);

        // Comparing the triangles costs far less than drawing them, and leaves display objects plain data.
        const bool isSame = shownWindow == windowSize && revision == textures.revision() && next == shown;
        // Comes after the comparison, so an upload made ahead here does not make the present frame
        // count as changed.
        textures.endFrame();
        engine->textureMemoryUsed = textures.bytes();
        if (isSame) return false;
        std::swap(next, shown);
        shownWindow = windowSize;
        submit(box.viewport);
        return true;
    }

    void submit(const Bounds& viewport) {
        glViewport(whole(viewport.xMin), whole(viewport.yMin), whole(viewport.width()), whole(viewport.height()));
        const auto start = std::chrono::steady_clock::now();
        // A clear is not confined to the viewport, so the bars turn black too.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        draw(shown, viewport.size());
        statistics = {.drawCalls = static_cast<int>(shown.batches.size()),
                      .vertices = static_cast<int>(shown.vertices.size()),
                      .drawingMilliseconds =
                          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()};
        checkGl();
    }

    void draw(const DrawList& list, Vec2 viewport) {
        if (list.vertices.empty()) return;
        const Vertex& first = list.vertices.front();
        // The pointers lead straight into the list's own memory, which must therefore not change
        // until the last draw call below has returned.
        glVertexAttribPointer(Program::position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
        glVertexAttribPointer(Program::uv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
        glVertexAttribPointer(Program::color, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.r);
        int start = 0;
        // Batches are consecutive runs of vertices: counts of 6 and 12 start at 0 and 6.
        for (const auto& [state, count] : list.batches) {
            const bool isMasked = state.maskTexture != 0;
            // A program is built only when its pair of filter and masking first occurs, and is
            // then kept.
            programs.try_emplace({state.filter, isMasked}, state.filter, isMasked).first->second.use(state, viewport);
            glDrawArrays(GL_TRIANGLES, std::exchange(start, start + count), count);
        }
    }
};

Renderer::Renderer() : state(std::make_unique<State>()) {
#ifdef M_MMAP_THRESHOLD
    // Left to itself, glibc learns to keep freed blocks of a picture's size, once for each thread that has decoded one.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    glEnable(GL_BLEND);
    for (const auto attribute : {Program::position, Program::uv, Program::color}) glEnableVertexAttribArray(attribute);
}

Renderer::~Renderer() = default;

// The first picture in a window has no earlier one to stand in for what is late.
bool Renderer::render(Vec2 windowSize) { return state->render(windowSize, !state->shownWindow); }

void Renderer::invalidate() { state->shownWindow.reset(); }

void Renderer::finish() { glFinish(); }

Bitmap Renderer::capture(int width, int height) {
    const OffScreenTarget target(width, height);
    // Without this an unchanged screen would draw nothing into the target. It also makes the frame
    // patient, so no picture is missing as late.
    invalidate();
    render({static_cast<double>(width), static_cast<double>(height)});
    // `shown` now describes the off-screen picture, so the window's next frame must not be
    // compared with it.
    invalidate();

    Bitmap upsideDown(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.rgba.data());
    Bitmap picture(width, height);
    // GL's first row is the bottom one: with a height of 3, row 0 is copied from row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.at(0, y), upsideDown.at(0, height - 1 - y), std::size_t{4} * width);
    return picture;
}

Renderer::Statistics Renderer::statistics() const { return state->statistics; }

} // namespace vemdrel
