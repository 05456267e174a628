#include "src/ui/dialog/codeBackdrop.hpp"

#include "lib/kelvoEx.hpp"

namespace vemdrel {
namespace {

/// The picture repeats after this height, so a scroll of just that much loops without a jump.
constexpr double kPeriod = 407;

} // namespace

CodeBackdrop::CodeBackdrop() {
    alpha = 0.5;
    for (const double top : {-kPeriod, kPeriod})
        _IMG("img/ui/code.png", {.parent = this, .y = top, .blendMode = BlendMode::add});
}

void CodeBackdrop::scroll(double time, Direction direction) {
    stop();
    const double reach = static_cast<int>(direction) * kPeriod / 2;
    repeats = loop(time, guard([this, time, reach] {
                       engine->tweens.cancel(this);
                       y = -reach;
                       play(this, {.time = time, .y = reach});
                   }));
}

void CodeBackdrop::stop() {
    repeats.cancel();
    engine->tweens.cancel(this);
}

} // namespace vemdrel
