// The seconds left for a rival to answer. Its opener counts them down, and closes it.
#pragma once

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class WaitRivalDialog : public Dialog {
public:
    /// A tint or a text that is left out stays as the last show had it.
    struct Params {
        Option<Color> bg;
        std::string icon = "img/icon/alert.png";
        std::optional<std::string> title, desc;
    } params;

    void createScene() override;
    void willEnterScene() override;

    void setCountdown(double seconds) { countdown->setText(numberText(seconds)); }

private:
    Ref<BitmapText> countdown;
};

} // namespace vemdrel
