/*
 * Plays short picture sequences picked from a fixed set, one image at a time. `start` picks the
 * first and sets a timer, whose turns go through `advance` until `stop` cancels it.
 */
#include "src/ui/room/thinking.hpp"

#include "lib/kelvoEx.hpp"

namespace vemdrel {
namespace {

constexpr int kImages = 12;
constexpr int kFirst[] = {1, 2, 3, 4}, kSecond[] = {1, 5, 6, 7}, kThird[] = {8, 9}, kFourth[] = {11, 12, 11, 12};
constexpr std::span<const int> kSequences[] = {kFirst, kSecond, kThird, kFourth};

} // namespace

ThinkingIcon::ThinkingIcon() {
    for (int number = 1; number <= kImages; ++number)
        _IMG(fmt::format("img/icon/think/{}.png", number), {.parent = this, .wh = 28});
}

void ThinkingIcon::start() {
    frames = pick(kSequences);
    set(this, {.alpha = 0, .isVisible = true});
    play(this, {.alpha = 1});
    handleLoop = loop(500, guard([this] { advance(); }));
}

void ThinkingIcon::stop() {
    isVisible = false;
    handleLoop.cancel();
}

/// Choosing takes a beat of its own, so a sequence's last frame stays twice as long.
void ThinkingIcon::advance() {
    if (frames.empty()) {
        frames = pick(kSequences);
        return;
    }
    showImg(frames.front());
    // Shortens the view alone; the sequence itself stays whole for the next pick.
    frames = frames.subspan(1);
}

void ThinkingIcon::showImg(int number) {
    // Images are found by their order among the children, counted from 1, so nothing else may be
    // added before them.
    for (int k = 1; const auto& image : children()) image->isVisible = k++ == number;
}

} // namespace vemdrel
