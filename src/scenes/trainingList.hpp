// The skill list. It reveals the skills that the player's level has opened, and sells their next levels.
#pragma once

#include "src/scenes/ladderScene.hpp"
#include "src/ui/list/skillRow.hpp"

namespace vemdrel {

class TrainingList : public LadderScene {
public:
    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;

private:
    void setupScrollView();
    void showUnlockAnimation();

    std::vector<Ref<SkillRow>> scrollItem;
    /// Opened since the last visit, and still to be revealed.
    std::vector<Ref<SkillRow>> itemUnlock;
};

} // namespace vemdrel
