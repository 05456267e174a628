// The bank: it fills with gold by the wall clock, and a tap pays out what it holds.
#pragma once

#include "src/ui/home/jobTile.hpp"

namespace vemdrel {

class Emitter;

class TileBank : public JobTile {
public:
    TileBank();

    void startAnimation() override;
    void stopAnimation() override;

private:
    void harvest();
    void showHarvestAnimation(double amount);
    /// After a bank skill: whatever was made so far gives way to a full bank of the new size.
    void levelup();

    void onProgress(const Job& job) override;
    void onFinished(const Job& job) override;
    void showInfo(const Job& job) { showAmount(job.amount, job.limit, job.countdown); }
    void showFullBank();
    void showAmount(double amount, double limit, double secondsLeft);

    void showGift();
    void hideGift();
    void flashGlow();

    void resize(Vec2 size) override;
    void finalize() override;

    Ref<Image> glow, imgCheat, imgGift;
    Ref<BitmapText> labelAmount;
    Ref<Emitter> coins, flares;
    Timer giftBobs, glowFlashes;
    /// By the wall clock.
    double lastTap = 0;
    Subscription upgrades;
};

} // namespace vemdrel
