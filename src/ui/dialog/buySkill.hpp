// The next level of a skill, with its price. The opener waits for the answer and takes the payment.
#pragma once

#include "src/ui/dialog/codeBackdrop.hpp"
#include "src/ui/dialog/dialog.hpp"
#include "src/ui/price.hpp"

namespace vemdrel {

class BuySkillDialog : public Dialog {
public:
    struct Params {
        std::string icon = "img/icon/alert.png";
        std::string title, desc;
        double gold = 0;
        double gem = 0;
        Answer onNo, onYes;
    } params;

    /// From the show until the panel has left the screen.
    bool isWaiting = false;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override;

private:
    Ref<Group> prices;
    Ref<CodeBackdrop> code;
    Ref<Price> gold, gem;
};

} // namespace vemdrel
