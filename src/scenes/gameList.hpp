// The stage list. A stage opens once the player's gold and gems could pay its fee, and then stays listed.
#pragma once

#include "src/scenes/ladderScene.hpp"
#include "src/ui/list/stageRow.hpp"

namespace vemdrel {

class GameList : public LadderScene {
public:
    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;

private:
    void setupScrollView();
    void driftBanners(double contentY);

    std::vector<Ref<StageRow>> scrollItem;
};

} // namespace vemdrel
