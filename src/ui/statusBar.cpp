/*
 * Keeps a strip with level, experience, gold and gems in step with the player's data. The
 * constructor builds it hidden and fills it at once; after that each save event calls `update`.
 * That sets level and experience directly and hands gold and gems to `countTo`, which walks the
 * shown amounts to their targets. `dropIcon` works apart from this and lets pictures of the spent
 * amounts fall.
 */
#include "src/ui/statusBar.hpp"

#include "lib/kelvoEx.hpp"
#include "src/player/_USER.hpp"

namespace vemdrel {
namespace {

constexpr double kExpBarWidth = 48;

void dropAmount(double amount, const std::string& image, double size, double x) {
    // `Spending` leaves an amount that is not given at 0, so nothing falls for it.
    if (amount == 0) return;
    const auto icon = _IMG(image, {.parent = storyboard->hud, .x = x, .y = _TOP(35), .wh = size});
    const auto label = _BITMAP_LABEL({.text = "-" + wholeText(amount), .fontSize = 24},
                                     {.parent = storyboard->hud, .x = x + 18, .y = _TOP(35), .anchor = {0, 0.5}});
    const auto fall = [](const Ref<DisplayObject>& part, double rotation) {
        play(part,
             {.time = 1500, .easing = inSine, .y = _TOP(120), .rotation = rotation, .alpha = 0, .onComplete = [part] {
                  // The parts hang in the "hud" layer rather than in the bar, so each has to
                  // remove itself after its fall.
                  part->removeSelf();
              }});
    };
    fall(icon, 80);
    fall(label, 0);
}

} // namespace

double countStep(double shown, double target) {
    constexpr double kFarthest = 10000;
    const double distance = std::abs(target - shown);
    const double way = target > shown ? 1 : -1;
    double next = target;
    // The last stride shorter than the distance wins. From 0 to 1234 the count goes 1000, 1100,
    // 1200, 1210, 1220, 1230 and then by ones. A distance of 1 or less lands on the target.
    for (const double stride : {1, 5, 10, 50, 100, 500, 1000, 5000})
        if (distance > stride) next = shown + way * stride;
    // A long way is cut to its last 10000: from 0 to 50000 the next value is 40000.
    if (distance > kFarthest) next = target - way * kFarthest;
    // At amounts too large for a double to take the step, the count would never end.
    return next == shown ? target : next;
}

void createStatusBar() {
    if (!_STATUSBAR) _UI<StatusBar>({.parent = storyboard->hud});
}

StatusBar::StatusBar() : saves(userEvents->saved.subscribe(guard([this](bool instant) { update(instant); }))) {
    // The bar registers itself under `_STATUSBAR`, which `createStatusBar` tests to avoid a second
    // one. `finalize` gives the name up again.
    naming.emplace(_STATUSBAR, *this);
    _RECT({.parent = this, .w = _W, .h = 30, .bg = "#000"});
    buildLevel();
    gold = buildCounter(_RIGHT(62), 115, "img/icon/coin.png", {.x = -44, .wh = 28}, -33);
    gem = buildCounter(-10, 70, "img/icon/gem.png", {.x = -22, .wh = 40}, -9);
    isVisible = false;
    // Instant, so that the counters do not run up from 0 when the bar is built.
    update(true);
}

void StatusBar::buildLevel() {
    const auto growTo = [this](double scale) {
        return guard([this, scale] { play(level, {.time = 200, .scale = scale}); });
    };
    // The level shrinks back first, as a release does not go through `onCancel`. An overlay
    // already open is closed before the profile takes its place.
    const Action openProfile = [shrink = growTo(1)]() mutable {
        shrink();
        storyboard->hideOverlay();
        storyboard->showOverlay("ui.dialog.profile");
    };
    _GROUP({.parent = this, .x = _LEFT(10), .onPress = growTo(1.5), .onCancel = growTo(1), .onRelease = openProfile},
           {
               _RECT({.x = 40, .w = 100, .h = 30, .isVisible = false, .isHitTestable = true}),
               level = _BITMAP_LABEL({.fontSize = 18, .color = "#ddd"}, {.x = 29, .anchor = {1, 0.5}}),
               _RECT({.x = 34, .w = 50, .h = 9, .anchor = {0, 0.5}, .bg = "#333", .border = 1, .borderColor = "#777"}),
               expBar = _RECT({.x = 35, .h = 7, .anchor = {0, 0.5}, .bg = "#ccc"}),
           });
}

StatusBar::Counter StatusBar::buildCounter(double x, double width, const std::string& icon,
                                           const SetOptions& iconPlacement, double textX) {
    Counter counter;
    counter.box = _GROUP(
        {.parent = this, .x = x},
        {
            _ROUND_RECT({.corner = 9}, {.w = width, .h = 20, .bg = "#444"}),
            _IMG(icon, iconPlacement),
            counter.text = _BITMAP_LABEL({.fontSize = 18, .color = "#ddd"}, {.x = textX, .y = -8, .anchor = {0, 0}}),
        });
    // The box is centred on its own origin, so its right edge lies at half its width. Less a
    // margin of 4, gold gets 57.5 + 33 - 4 = 86.5 and gems 35 + 9 - 4 = 40.
    counter.room = width / 2 - textX - 4;
    return counter;
}

void StatusBar::show() {
    if (isVisible) return;
    engine->tweens.cancel(this);
    set(this, {.y = _TOP(-15), .isVisible = true});
    play(this, {.time = 500, .y = _TOP(15)});
}

void StatusBar::hide(bool instant) {
    if (!isVisible) return;
    if (instant)
        isVisible = false;
    else
        play(this, {.time = 500, .y = _TOP(-15), .onComplete = guard([this] { isVisible = false; })});
}

void StatusBar::update(bool instant) {
    level->setText(fmt::format("LV:{}", _USER->lv));
    const double base = getExpByLv(_USER->lv);
    // With a base of 100, a goal of 300 and 150 points the fraction is 0.25, which makes the bar
    // 12 wide. A goal not above the base gives 0 and avoids a division by zero.
    const double fraction = _USER->explv > base ? (_USER->exp - base) / (_USER->explv - base) : 0;
    expBar->setWidth(std::floor(kExpBarWidth * std::min(fraction, 1.0)));
    countTo(gold, _USER->gold, instant);
    countTo(gem, _USER->gem, instant);
}

void StatusBar::countTo(Counter& counter, double amount, bool instant) {
    const auto showAmount = [&counter](double value) {
        counter.shown = value;
        counter.text->setText(wholeText(value));
        // A fortune too long for its box is narrowed rather than run off the screen.
        const double width = counter.text->width();
        counter.text->xScale = width > counter.room ? counter.room / width : 1;
    };
    // Set before anything else, because a count already under way reads it on each turn and so
    // heads for the new amount.
    counter.target = amount;
    // This also ends a running count, which finds shown and target equal at its next check.
    if (instant) showAmount(amount);
    if (counter.shown == amount) return;
    _SYNC(guard([&counter, showAmount] {
        while (counter.shown != counter.target) {
            showAmount(countStep(counter.shown, counter.target));
            _WAIT(50);
        }
    }));
}

void StatusBar::dropIcon(const Spending& amounts) {
    // The amounts are copied for the wait, while the counters' positions are read when it is over.
    delay(amounts.delay, guard([this, amounts] {
              dropAmount(amounts.gem, "img/icon/gem.png", 48, gem.box->x - 30);
              dropAmount(amounts.gold, "img/icon/coin.png", 36, gold.box->x - 36);
          }));
}

} // namespace vemdrel
