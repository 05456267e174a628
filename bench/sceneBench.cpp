// The real scenes at 640 by 1138, frame by frame; and the cost of whole matches.
#include "engine/glWindow.hpp"
#include "engine/renderer.hpp"
#include "lib/kelvoEx.hpp"
#include "lib/worker.hpp"
#include "src/match/_GM.hpp"
#include "src/player/jobs.hpp"
#include "tests/drive/driver.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace vemdrel {
namespace {

constexpr Vec2 kWindow{640, 1138};

double millisecondsOf(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double residentMegabytes() {
    double pages = 0;
    // The first field is the total size and the second the resident one, both in pages; the second
    // read overwrites the first. 25,600 pages of 4096 bytes give 100. A file that can't be read
    // leaves 0.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(getpagesize()) / (1 << 20);
}

/// A player who sees every tile and most stages, and is one win short of a level.
class Player : LogCapture, public Driver {
public:
    Player() {
        launch({.user = R"({"tutor": [1, 1, 1, 1, 1, 1], "code": "77", "lv": 9, "exp": 3981, "gold": 9e8, "gem": 99,
                            "lvTraining": 9, "showAd": false})",
                .size = kWindow});
    }

    void openStageList() {
        tap("Play");
        scene("gameList");
    }

    void startMatch() {
        tap("Barcelona");
        scene("room");
    }

    /// Returns with the last question answered.
    void answerAll() {
        // Reads the number of rounds from the match in progress, so `startMatch` has to come
        // first.
        for (int round = 0; round < _GM->game->stage.round; ++round) answer(Answer::right);
    }

    void leaveResults() {
        waitFor("the results", [] { return top() != "room" && locks() == 0; });
        while (top() != "home") {
            back();
            wait(700);
        }
        scene("home");
    }
};

/// Draws every frame of the driver's game, and times the game's work in it: touches, update and submission. The time
/// shown is the whole of it; `own` leaves out what the driver spends inside its draw calls, which on a software GL is
/// the first half of rasterising.
class FrameMeter {
public:
    explicit FrameMeter(TestPhone& handset) {
        // `millisecondsOf` runs the work as well as timing it. Several pieces of work in one frame
        // add up in `spent` until `endFrame` takes the sum.
        handset.perform = [this](const Action& work) { spent += millisecondsOf(work); };
        frames = handset.frameEnded.subscribe([this] { endFrame(); });
    }

    /// What is measured from here on goes into the median and the 99th percentile.
    void startSample() { sample.clear(), own.clear(), mostDrawCalls = 0, drawn = 0; }
    /// The worst frame counts from here on.
    void loadingIsOver() { worst = 0; }

    void report(benchmark::State& state) {
        // Sorts in place, which `p99` relies on: each list has to go through `median` first, and
        // needs at least one frame. With 600 frames the median is at index 300 and the 99th
        // percentile at 594.
        const auto median = [](std::vector<double>& all) { return std::ranges::sort(all), all[all.size() / 2]; };
        const auto p99 = [](const std::vector<double>& sorted) { return sorted[sorted.size() * 99 / 100]; };
        // Google Benchmark takes seconds here.
        state.SetIterationTime(median(sample) / 1000);
        state.counters["p99_ms"] = p99(sample);
        state.counters["own_ms"] = median(own);
        state.counters["own_p99_ms"] = p99(own);
        state.counters["worstSinceLoading_ms"] = worst;
        state.counters["drawCalls"] = mostDrawCalls;
        state.counters["frames"] = static_cast<double>(sample.size());
        state.counters["drawn"] = drawn;
        state.counters["resident_MB"] = residentMegabytes();
    }

private:
    void endFrame() {
        bool isDrawn = false;
        spent += millisecondsOf([&] { isDrawn = renderer.render(kWindow); });
        Renderer::finish();
        drawn += isDrawn ? 1 : 0;
        mostDrawCalls = std::max(mostDrawCalls, renderer.statistics().drawCalls);
        worst = std::max(worst, spent);
        // A frame of 9 ms with 4 ms inside draw calls counts as 5. A frame that was not drawn has
        // nothing to take off.
        own.push_back(spent - (isDrawn ? renderer.statistics().drawingMilliseconds : 0));
        // Comes last, because it sets `spent` back to 0 for the next frame.
        sample.push_back(std::exchange(spent, 0));
    }

    // Declared before the renderer, so that it is built first and destroyed after it.
    GlWindow window{GlWindow::Mode::offScreen, "bench", kWindow};
    Renderer renderer;
    // Ends before the renderer and the window do, so no frame reaches them while they are being
    // destroyed.
    Subscription frames;
    double spent = 0;
    double worst = 0;
    int mostDrawCalls = 0;
    int drawn = 0;
    std::vector<double> sample, own;
};

using Script = void (*)(Player&, FrameMeter&);

/// The time shown is the median frame's.
void Frames(benchmark::State& state, Script script) {
    // Registered with one iteration, so the body runs once. The meter is attached before the home
    // scene is up, and so draws the loading frames too, until `loadingIsOver` wipes them from
    // `worst`.
    while (state.KeepRunning()) {
        Player player;
        FrameMeter meter(player.handset());
        player.scene("home");
        meter.loadingIsOver();
        script(player, meter);
        meter.report(state);
    }
}

void hub(Player& player, FrameMeter& meter) {
    meter.startSample();
    player.wait(10'000);
}

void stageListFling(Player& player, FrameMeter& meter) {
    player.openStageList();
    meter.startSample();
    // Two flings from 150 to -150, then two from -150 to 150. The pauses are in the sample, so
    // whatever the list still does after each fling counts too.
    for (const double way : {1, 1, -1, -1}) {
        player.drag(0, 150 * way, 0, -150 * way, 100);
        player.wait(1500);
    }
}

void stillStageList(Player& player, FrameMeter& meter) {
    player.openStageList();
    // Lets the list settle outside the sample, though these frames still count towards `worst`.
    player.wait(3000);
    meter.startSample();
    player.wait(10'000);
}

void matchWithCombo(Player& player, FrameMeter& meter) {
    player.openStageList();
    player.startMatch();
    meter.startSample();
    player.answerAll();
    player.wait(2000);
}

void resultsWithConfetti(Player& player, FrameMeter& meter) {
    matchWithCombo(player, meter);
    player.until("You Win");
    // Drops the frames of the match, so the sample runs from the win to the level-up dialog.
    meter.startSample();
    player.waitFor("the level-up", [] { return Driver::top() == "ui.dialog.levelup"; });
}

void levelUp(Player& player, FrameMeter& meter) {
    resultsWithConfetti(player, meter);
    meter.startSample();
    player.wait(6000);
}

void boost(Player& player, FrameMeter& meter) {
    worker->addJob({.id = kTrainingJob, .limit = 100, .speed = 200, .name = "Practice", .dataid = 1});
    player.wait(1500);
    player.tap("Skills");
    player.scene("ui.dialog.boostJob");
    meter.startSample();
    player.wait(3000);
    player.tap("Finish Now");
    player.scene("ui.dialog.finishJob");
}

/// Without drawing, as the journeys run. Growth is from the 20th match to the last.
void TwoHundredMatches(benchmark::State& state) {
    const auto census = [] {
        return std::map<std::string, double>{{"MB", residentMegabytes()},
                                             {"objects", DisplayObject::liveCount()},
                                             {"tasks", _CO->total()},
                                             {"timers", engine->timers.count()}};
    };
    Player player;
    player.scene("home");
    std::map<std::string, double> early;
    double realTime = 0;
    const double start = engine->now();
    for (int match = 1; state.KeepRunning(); ++match) {
        realTime += millisecondsOf([&] {
            player.openStageList();
            player.startMatch();
            player.answerAll();
            player.leaveResults();
            player.wait(7000);
        });
        // The baseline is taken late, so that what the first matches load once doesn't count as
        // growth. With fewer than 20 matches `early` would stay empty and `early[name]` give 0, so
        // the whole amount would be reported.
        if (match == 20) early = census();
    }
    for (const auto& [name, value] : census()) state.counters["growth_" + name] = value - early[name];
    // Both are in milliseconds: 600,000 ms of game in 3000 ms of real time gives 200.
    state.counters["timesRealTime"] = (engine->now() - start) / realTime;
}

// The initialiser runs at program start, and that is what registers the scripts; the constant only
// gives it a place to run.
const bool isRegistered = [] {
    const std::pair<std::string, Script> scripts[] = {{"hub", hub},
                                                      {"stageListFling", stageListFling},
                                                      {"stillStageList", stillStageList},
                                                      {"matchWithCombo", matchWithCombo},
                                                      {"resultsWithConfetti", resultsWithConfetti},
                                                      {"levelUp", levelUp},
                                                      {"boost", boost}};
    for (const auto& [name, script] : scripts)
        benchmark::RegisterBenchmark(("Frames/" + name).c_str(), Frames, script)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    return true;
}();

BENCHMARK(TwoHundredMatches)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
} // namespace vemdrel
