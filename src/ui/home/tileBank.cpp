/*
 * Shows the bank's job and pays it out. Worker events and startAnimation() both lead to
 * showAmount(), which sets the label, the bar and the time. A tap goes to harvest(), which either
 * opens the ad offer or empties the bank through emptyBank(), saves the gold and plays the result.
 * Throughout, a missing job means a full bank, so the display, the alert and the payout must all
 * treat it that way.
 */
#include "src/ui/home/tileBank.hpp"

#include "engine/particles.hpp"
#include "platform/clock.hpp"
#include "src/_APP/_APP.hpp"
#include "src/player/_USER.hpp"
#include "src/player/jobs.hpp"
#include "src/services/_VUNGLE.hpp"

namespace vemdrel {
namespace {

constexpr double kGiftY = 22;

/// On the stage, above every layer, where it stays for the next hub to use.
Ref<Emitter> burst(const std::string& name, const Emitter::Emission& emission) {
    return engine->particles->reuseEmitter(name, {.emissions = {emission}});
}

/// Takes the gold and starts production anew. A bank with no job is full; one with nothing made yet works on.
double emptyBank() {
    const Job* job = worker->getJob(kBankJob);
    if (job && job->amount <= 0) return 0;
    // With a limit of 500, a job at 120 pays 120 and a missing job pays 500. The amount is read
    // before the job is removed.
    const double amount = job ? job->amount : _USER->bankLimit;
    worker->removeJob(kBankJob);
    // The new job takes the player's present limit and speed, so an upgrade takes effect from here
    // on.
    worker->addJob({.id = kBankJob, .limit = _USER->bankLimit, .unit = 1, .speed = _USER->bankSpeed});
    return amount;
}

bool isGiftOnOffer() {
    return _USER->showAd && _USER->lv >= _APP->lv.vungle && _USER->tutor[2] == 1 && _VUNGLE->isAdAvailable();
}

/// Rises from a point of the screen, in the layer given.
void floatAway(const Ref<DisplayObject>& notice, const Ref<Group>& layer, Vec2 from, double pause, double height,
               double alpha) {
    set(notice, {.parent = layer, .x = from.x - layer->x, .y = from.y - layer->y - 10});
    // Subtracting the layer's position turns the screen point into the layer's own coordinates.
    // From y 300 in a layer at 0, a notice with height 50 starts at 290 and ends at 240. `alpha`
    // is the value it ends with, not the one it starts with.
    play(notice, {.delay = pause, .time = 1000, .y = notice->y - height, .alpha = alpha, .onComplete = [notice] {
                      notice->removeSelf();
                  }});
}

} // namespace

TileBank::TileBank()
    : JobTile(kBankJob, {.imgPath = "img/tile/bank.jpg",
                         .imgScale = 0.5,
                         .text = _("銀行"),
                         .fontSize = titleSize(),
                         .padding = titlePadding()}),
      coins(burst("emitterBank", {"ptBank", 30, 500})), flares(burst("emitterBankFlare", {"ptBankFlare", 50, 300})),
      upgrades(userEvents->bankUpgraded.subscribe(guard([this] { levelup(); }))) {
    loadSound("coin", "sound/coin.mp3");
    loadSound("rival_wrong", "sound/rival_wrong.mp3");
    opt.onRelease = guard([this] { harvest(); });

    glow = _IMG("img/tile/bank_glow.jpg", {.parent = tile, .scale = 0.5, .alpha = 0, .blendMode = BlendMode::add});
    addSubtitle({.text = _("BANK"), .spacing = _("bank_letter_spacing", 8), .y = _("subtitle_bank_y", 36)});
    labelAmount = _BITMAP_LABEL({.text = "@ ---/---"}, {.parent = footer, .x = 7, .y = -29, .anchor = {0, 0.5}});
    imgCheat = _IMG("img/ui/lock.png", {.parent = footer, .y = -20, .wh = 32, .isVisible = false});
    imgGift = _IMG("img/icon/gift.png", {.parent = append, .y = kGiftY, .wh = 38});
}

void TileBank::resize(Vec2 size) {
    JobTile::resize(size);
    // Half the icon's 32 is 16, so 18 leaves a margin of 2 at the right edge. The gift's 38 and 21
    // leave the same.
    imgCheat->x = size.x - 18;
    imgGift->x = size.x - 21;
}

// Catches up with whatever the worker did while the tile was out of view. The gift is hidden
// first, because an earlier entry may have left it showing.
void TileBank::startAnimation() {
    imgGift->isVisible = false;
    if (isGiftOnOffer()) showGift();

    const Job* job = worker->getJob(kBankJob);
    job ? showInfo(*job) : showFullBank();
    imgCheat->isVisible = job && job->isCheat;
    setAlert(!job || job->status == Job::Status::finished);
    glowFlashes = loop(6000, guard([this] { flashGlow(); }));
}

void TileBank::stopAnimation() {
    JobTile::stopAnimation();
    glowFlashes.cancel();
    giftBobs.cancel();
}

void TileBank::finalize() {
    // The timers stop before the base class takes the tile down.
    stopAnimation();
    upgrades.cancel();
    JobTile::finalize();
}

void TileBank::harvest() {
    // One tap a second: a double tap neither pays twice nor opens the offer twice.
    const double now = phone->clock.now();
    // A refused tap also resets the time, so taps at 10.0, 10.8 and 11.6 count as one. If the
    // clock is set back, the first tap after it is refused too, but the next is measured from the
    // new time.
    if (now - std::exchange(lastTap, now) < 1) return;

    // The ad may have gone since the gift appeared, so it is asked for again; without one the tap
    // empties the bank. The gift stays visible during its fade of 500 ms, which the one-second
    // limit outlasts.
    if (imgGift->isVisible && _VUNGLE->isAdAvailable()) {
        hideGift();
        return _VUNGLE->showDialog();
    }

    const double amount = emptyBank();
    if (amount > 0) {
        _USER->gold += amount;
        saveUser();
    }
    // The label and the alert are not touched here; the new job's progress event brings them up to
    // date.
    showHarvestAnimation(amount);
}

void TileBank::showHarvestAnimation(double amount) {
    const Vec2 onScreen = localToContent();
    // The emitters stand on the stage, not in the tile, so they must be moved to it before each
    // burst.
    coins->origin = flares->origin = onScreen;
    flares->start();
    if (amount > 0) {
        const auto gain = _BITMAP_LABEL({.text = "@ +" + numberText(amount), .fontSize = 36});
        floatAway(gain, engine->screen.stage, onScreen, 100, 50, 0.8);
        playSound("coin");
        coins->start();
    } else {
        const auto warning = _IMG(_("language/zh_tw/bankWarning.png"), {.scale = 0.32, .alpha = 0.7});
        floatAway(warning, storyboard->hud, onScreen, 0, 70, 1);
        playSound("rival_wrong");
    }
}

void TileBank::levelup() {
    // With no job, emptyBank() pays the whole limit. Production starts again only at the next
    // paying tap.
    worker->removeJob(kBankJob);
    showFullBank();
}

void TileBank::onProgress(const Job& job) {
    imgCheat->isVisible = job.isCheat;
    showInfo(job);
    setAlert(false);
}

void TileBank::onFinished(const Job& job) {
    imgCheat->isVisible = false;
    showInfo(job);
    setAlert(true);
}

void TileBank::showFullBank() { showAmount(_USER->bankLimit, _USER->bankLimit, 0); }

void TileBank::showAmount(double amount, double limit, double secondsLeft) {
    labelAmount->setText(fmt::format("@ {}/{}", numberText(amount), numberText(limit)));
    showProgress(amount, limit, secondsLeft);
}

void TileBank::showGift() {
    set(imgGift, {.alpha = 1, .isVisible = true});
    // Each hop takes 600 ms, up 3 and back, which leaves 400 ms of rest in every second.
    giftBobs = loop(1000, guard([this] {
                        play(imgGift, {{.time = 100, .y = kGiftY - 3}, {.time = 500, .easing = inBack, .y = kGiftY}});
                    }));
}

void TileBank::hideGift() {
    giftBobs.cancel();
    play(imgGift, {.time = 500, .alpha = 0, .onComplete = guard([this] { imgGift->isVisible = false; })});
}

void TileBank::flashGlow() {
    // The two fades fill the loop's 6000 ms exactly, so the previous one may still be running when
    // the next begins.
    engine->tweens.cancel(glow);
    glow->alpha = 0;
    play(glow, {{.time = 3000, .alpha = 0.25}, {.time = 3000, .alpha = 0}});
}

} // namespace vemdrel
