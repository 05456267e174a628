/*
 * Shows a job's time left and its price in gems, both kept current by the worker's job events.
 * Accepting plays a count-down under the input lock and then hands the opener a `Cost`; when the
 * price is 0, the opener is called at once without one. `isLive` decides whether events may still
 * change the offer, and `secondsLeft` holds the time that the price is worked out from.
 */
#include "src/ui/dialog/boostJob.hpp"

#include "engine/particles.hpp"
#include "src/player/_USER.hpp"
#include "src/player/currencies.hpp"

namespace vemdrel {
namespace {

/// The count-down slows as it nears its end.
double countDownStep(double seconds) {
    // The highest threshold comes first, since the first match wins: 6000 steps by 2000, 4000 by
    // 500, 50 by 2, and 10 or less by 1.
    constexpr std::pair<double, double> kStepAbove[] = {{5000, 2000}, {1000, 500}, {100, 20}, {10, 2}};
    for (const auto& [threshold, step] : kStepAbove)
        if (seconds > threshold) return step;
    return 1;
}

} // namespace

void BoostJobDialog::createScene() {
    motion = {.dimAlpha = 0.8, .panelFades = false, .iconRise = 70};
    addDim();
    addBackdrop();
    addPanel({.height = 260});
    addIcon(-100, 36, "img/icon/gear.png");
    addTitle({.fontSize = 20, .maxWidth = _W - 30}, {.y = -64});
    addDesc({.fontSize = 13, .color = "#e4e4e4", .maxWidth = _W - 30}, {.y = -39});
    addBand(0, 48, 0.4);
    time = _BITMAP_LABEL({.font = "mono", .fontSize = 38, .color = "#14213D"}, {.parent = dialog});
    addExchange();
    backButton = addButton(_("繼續等待"), answering(params.onNo), {.x = -62}, {100, 38});
    btnYes = addButton(_("立刻完成"), guard([this] { accept(); }), {.x = 62}, {100, 38});
    // The count-down blows the time up twentyfold, so it must lie above the parts added after it.
    time->toFront();
    liveUpdate = worker->addGlobalListener(guard([this](const JobEvent& event) { follow(event.job); }));
}

void BoostJobDialog::addBackdrop() {
    code = _UI<CodeBackdrop>();
    const auto streaks = [particle = _GROUP({.parent = code})](const char* name, const char* type, double rate) {
        return engine->particles->createEmitter(name, {.parent = particle,
                                                       .x = _LEFT(),
                                                       .direction = 90,
                                                       .loops = true,
                                                       .emissions = {{type, rate, Particles::kEndless}}});
    };
    sparks = streaks("emitterBoost", "ptBoost", 30);
    rain = streaks("emitterBoostBg", "ptBoostBg", 20);
}

void BoostJobDialog::addExchange() {
    const auto exchange = _GROUP({.parent = dialog, .y = 47});
    _LABEL({.text = _("使用寶石加速"), .fontSize = getFontSize(), .maxWidth = 180},
           {.parent = exchange, .anchor = {1, 0.5}});
    _IMG("img/icon/gem.png", {.parent = exchange, .x = 20, .wh = 40});
    labelNumber = _BITMAP_LABEL({.text = "99", .fontSize = 20}, {.parent = exchange, .x = 36, .anchor = {0, 0.5}});
    // Centres the row as a whole: bounds from -100 to 60 have their middle at -20, so x becomes
    // 20. This is measured with "99" as the number and not repeated when the price changes.
    exchange->x = -exchange->localBounds().center().x;
}

void BoostJobDialog::willEnterScene() {
    Dialog::willEnterScene();
    title->setText(params.title);
    desc->setText(params.desc);
    set(time, {.scale = 1, .alpha = 1});
    showOffer(params.job ? params.job->countdown : 0);
    isLive = true;
}

void BoostJobDialog::enterScene() {
    turnGear(5000);
    code->appear(motion.dimAlpha, _H / 2);
    Dialog::enterScene();
}

void BoostJobDialog::exitScene() {
    code->vanish();
    Dialog::exitScene();
    isLive = false;
    params.job.reset();
    stopGear();
    for (const auto& emitter : {sparks, rain}) {
        emitter->stop();
        // Particles still in flight should not be there when the dialog opens again.
        emitter->clear();
    }
}

void BoostJobDialog::finalize() {
    liveUpdate.cancel();
    stopGear();
}

void BoostJobDialog::follow(const Job& job) {
    // The listener hears every job, so events of the others are dropped here.
    if (!isShow || !isLive || !params.job || job.id != params.job->id) return;
    showOffer(job.countdown);
    if (job.status == Job::Status::finished) stopGear();
}

void BoostJobDialog::showOffer(double seconds) {
    // Kept for `accept`, so that the price asked is the one on show.
    secondsLeft = seconds;
    showTimeLeft(seconds);
    const bool isFree = boostPrice(seconds) == 0;
    backButton->setText(isFree ? _("確認") : _("繼續等待"));
    btnYes->setText(isFree ? _("完成") : _("立刻完成"));
}

// Leaves `secondsLeft` and the buttons alone, which lets `countDown` run the figures down without
// changing the offer.
void BoostJobDialog::showTimeLeft(double seconds) {
    time->setText(formatTimeLeft(seconds));
    labelNumber->setText(numberText(boostPrice(seconds)));
}

void BoostJobDialog::accept() {
    const double gemNeed = boostPrice(secondsLeft);
    if (gemNeed == 0) return handOver(std::nullopt);
    // With too few gems the button is only made ready for another press, and the dialog stays
    // open.
    if (_USER->gem < gemNeed) return btnYes->reset();

    lockScreen();
    isLive = false;
    turnGear(1000);
    code->scroll(1000);
    _SYNC(hold([this, gemNeed] {
        countDown();
        unlockScreen();
        handOver(Cost{.gem = gemNeed});
    }));
}

void BoostJobDialog::countDown() {
    rain->start();
    sparks->start();
    double seconds = secondsLeft;
    // Zero is included so that it gets shown. From 12 the figures are 12, 10, 9 and so on down to
    // 0: twelve of them, in about 240 ms.
    while (seconds >= 0) {
        showTimeLeft(seconds);
        seconds -= countDownStep(seconds);
        _WAIT(20);
    }
    // Leaves the label huge and transparent; `willEnterScene` sets it back.
    play(time, {.time = 500, .easing = inQuad, .scale = 20, .alpha = 0});
    _WAIT(500);
}

void BoostJobDialog::handOver(std::optional<Cost> payment) {
    // The copy keeps the callback alive even if running it changes `params`.
    const OnPaid onYes = params.onYes;
    onYes ? onYes(*this, payment) : hide();
}

void BoostJobDialog::turnGear(double turnTime) {
    // Without this a change of speed would leave two loops turning the icon.
    stopGear();
    gearTurns = loop(turnTime, guard([this, turnTime] {
                         // Each round starts from the icon's present rotation, so a turn that was
                         // cut short carries on without a jump.
                         gearTurn.cancel();
                         gearTurn = play(icon, {.time = turnTime, .rotation = icon->rotation + 360});
                     }));
}

void BoostJobDialog::stopGear() {
    gearTurns.cancel();
    gearTurn.cancel();
}

} // namespace vemdrel
