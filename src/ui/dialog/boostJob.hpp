// A running training's time left, and its price in gems for finishing at once. The opener takes the payment.
#pragma once

#include "lib/worker.hpp"
#include "src/data/cost.hpp"
#include "src/ui/dialog/codeBackdrop.hpp"
#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class Emitter;

class BoostJobDialog : public Dialog {
public:
    /// There is no payment when no time was left.
    using OnPaid = std::function<void(Dialog&, std::optional<Cost> payment)>;

    struct Params {
        std::optional<Job> job;
        std::string title = "title";
        std::string desc = "desc";
        Answer onNo;
        OnPaid onYes;
    } params;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override;

private:
    void addBackdrop();
    void addExchange();
    void finalize() override;

    void follow(const Job& job);
    void showOffer(double seconds);
    void showTimeLeft(double seconds);
    void accept();
    void countDown();
    void handOver(std::optional<Cost> payment);

    void turnGear(double turnTime);
    void stopGear();

    Ref<CodeBackdrop> code;
    Ref<Emitter> sparks, rain;
    Ref<BitmapText> time, labelNumber;
    Ref<RoundButton> btnYes;

    double secondsLeft = 0;
    /// The one listener for every job's ticks, held from the load of the dialog to its removal.
    Subscription liveUpdate;
    /// Off during the count-down, so that the price stays what was accepted, and while the dialog is away.
    bool isLive = false;
    Timer gearTurns;
    Tween gearTurn;
};

} // namespace vemdrel
