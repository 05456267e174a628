// A campaign's little game: tap the right one of four codes for a prize. Winning is the only way out.
#pragma once

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class Emitter;

struct RedeemPrize {
    double gold = 0;
    double gem = 0;
};

/// For a draw from 1 to 100.
RedeemPrize redeemPrize(int draw);

class RedeemDialog : public Dialog {
public:
    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void destroyScene() override;

    void showError();
    void showSuccess();

private:
    void addEmitters();
    void celebrate();

    int misses = 0;
    std::vector<Ref<Emitter>> sparkles;
    /// On the stage, so they do not go with the dialog by themselves.
    std::vector<Ref<Emitter>> coinBursts;
};

} // namespace vemdrel
