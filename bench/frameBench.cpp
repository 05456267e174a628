// The engine alone, under the load of a match screen.
#include "engine/engine.hpp"
#include "engine/glWindow.hpp"
#include "engine/render/canvas.hpp"
#include "engine/renderer.hpp"
#include "engine/shape.hpp"
#include "engine/text.hpp"

#include <benchmark/benchmark.h>

namespace vemdrel {
namespace {

// Twice the content size of 320 by 569 that both benchmarks give their engine, in each direction.
constexpr Vec2 kWindow{640, 1138};

// Works through the global `engine`, so an `Engine` must exist before the first call. The stage
// keeps the object as well, so the returned handle may be dropped.
template <class T, class... Args>
Ref<T> put(Vec2 position, Args&&... args) {
    auto object = engine->screen.stage->add(std::make_shared<T>(std::forward<Args>(args)...));
    object->setPosition(position.x, position.y);
    return object;
}

void buildMatchLoad() {
    for (const char* layer : {"img/city/paris.jpg", "img/ui/room_shadow.png"})
        put<Shape>({160, 285}, 360, 570)->setFill(engine->textures.resource(layer));
    for (int i = 0; i < 60; ++i) {
        const auto sprite = put<Shape>({160, 50}, engine->textures.resource("img/ui/clock.png"));
        sprite->blendMode = i < 20 ? BlendMode::normal : BlendMode::add;
        sprite->rotation = 18 * i;
        // 600 frames of 1000 / 60 ms move the clock on by 10,000 ms, a thousandth of this time, so
        // the sprites are still turning in the last frame.
        engine->tweens.start(sprite, {.time = 1e7, .rotation = 1e6});
    }
    for (int i = 0; i < 8; ++i) put<Shape>({160, 130 + 55.0 * i}, 220, 48, 5)->fillColor = "#4F7CAC";
    for (int i = 0; i < 10; ++i) put<Text>({160, 130 + 44.0 * i}, "Answer 答案 " + std::to_string(i), TextStyle());
}

void MatchLoadFrame(benchmark::State& state) {
    Engine own(Engine::findResources(), {320, 569});
    const GlWindow window(GlWindow::Mode::offScreen, "bench", kWindow);
    Renderer renderer;
    buildMatchLoad();
    // One render ahead of the loop keeps first-time work out of the measured frames.
    renderer.render(kWindow);

    while (state.KeepRunning()) {
        own.frame(1000.0 / 60);
        renderer.render(kWindow);
        state.PauseTiming();
        // Runs while the timer is paused, so the time covers `frame` and `render` but not this.
        Renderer::finish();
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = renderer.statistics().drawCalls;
    state.counters["vertices"] = renderer.statistics().vertices;
}

BENCHMARK(MatchLoadFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

/// The same frame up to the moment its triangles go to GL. A software GL sets triangles up for rasterising inside the
/// draw calls, on the calling thread, so the frame above counts that part of rasterising too.
void MatchLoadFrameBeforeGl(benchmark::State& state) {
    Engine own(Engine::findResources(), {320, 569});
    const GlWindow window(GlWindow::Mode::offScreen, "bench", kWindow);
    TextureStore textures;
    buildMatchLoad();
    const Letterbox box(engine->screen.size, kWindow);
    DrawList next, shown;

    while (state.KeepRunning()) {
        own.frame(1000.0 / 60);
        textures.beginFrame(false);
        Canvas(next, textures, box.viewport.size(), box.density).draw(engine->screen.root());
        // Nothing uses the result, so without `DoNotOptimize` the compiler could drop the
        // comparison, and its cost would be missing from the time.
        benchmark::DoNotOptimize(next == shown);
        textures.endFrame();
        // Makes this frame's list the one that the next is compared with, and leaves the last
        // frame's in `shown` for the counters below.
        std::swap(next, shown);
    }
    state.counters["drawCalls"] = static_cast<double>(shown.batches.size());
    state.counters["vertices"] = static_cast<double>(shown.vertices.size());
}

BENCHMARK(MatchLoadFrameBeforeGl)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
} // namespace vemdrel
