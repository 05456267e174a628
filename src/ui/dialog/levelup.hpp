// The card that announces a new level and lists its rewards. The opener pays them.
#pragma once

#include "src/ui/dialog/spotlightCard.hpp"

namespace vemdrel {

class LevelupDialog : public SpotlightCard {
public:
    struct Params {
        /// The player's own unless given.
        std::optional<int> lv;
        /// Without it there is no gold line.
        std::optional<double> gold;
        Answer onYes;
    } params;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;

private:
    void addRewards();

    Ref<Text> lv;
    Ref<Group> groupGold;
    Ref<BitmapText> gold;
};

} // namespace vemdrel
