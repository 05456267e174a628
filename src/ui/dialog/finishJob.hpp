// The card that celebrates a finished level of a skill.
#pragma once

#include "src/ui/dialog/spotlightCard.hpp"

namespace vemdrel {

class FinishJobDialog : public SpotlightCard {
public:
    struct Params {
        std::string icon = "img/icon/training/bankLimit.png";
        std::string name = "NAME";
        std::string desc = "DESC";
        Answer onYes;
    } params;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override;

private:
    Ref<Text> name;
};

} // namespace vemdrel
