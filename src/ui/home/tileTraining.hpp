// The skill tile: it leads to the skill list, follows the training bought there, and finishes it.
#pragma once

#include "src/ui/home/jobTile.hpp"

namespace vemdrel {

class TileTraining : public JobTile {
public:
    TileTraining();

    void startAnimation() override;
    /// Shows the badge while the player's level has opened a skill that the list has not revealed yet.
    void checkNew();
    /// Flashes the training that was just bought, with input locked meanwhile. `name` stays until it is finished.
    void showPurchase(const std::string& name);

private:
    void onTap();
    void offerBoost(const Job& job);
    void finishTraining(const Job& job, double gems = 0);

    void onProgress(const Job& job) override;
    void onFinished(const Job& job) override;
    void showInfo(const Job& job);
    void hideInfo();

    Ref<ShadowLabel> labelName;
    Ref<Group> badge;
    /// The name last worked out from a job, which is not always the one on the label.
    std::string composedName;
};

} // namespace vemdrel
