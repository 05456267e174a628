// The card that hands over a reward, or tells that one was missed. The opener pays it.
#pragma once

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class CollectDialog : public Dialog {
public:
    struct Params {
        std::string title;
        std::string desc;
        std::string icon = "img/icon/coin.png";
        double iconWH = 50;
        /// Above 0, it rises from the icon as "+N".
        double number = 0;
        /// The press flashes, and plays `soundClose`.
        bool showLight = false;
        std::string soundOpen = "gift";
        std::string soundClose = "collect";
        std::string btnText = _("領取");
        /// Runs after the collect animation, at most once a showing.
        Answer onYes;
    } params;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;

private:
    void collect();
    void flash();
    void floatNumberUp();

    Ref<Image> light;
    Ref<RoundButton> btnOK;
};

} // namespace vemdrel
