// A card with a turning icon, for as long as its opener is busy.
#pragma once

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class LoadingDialog : public Dialog {
public:
    /// A colour or a text that is left out stays as the last show had it.
    struct Params {
        Option<Color> bg;
        std::string icon = "img/icon/gear.png";
        std::optional<std::string> title, desc;
    } params;

    void createScene() override;
    void willEnterScene() override;
    void exitScene() override;
    void destroyScene() override { spinner.cancel(); }

private:
    Timer spinner;
};

} // namespace vemdrel
