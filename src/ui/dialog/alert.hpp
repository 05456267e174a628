// A message with one button.
#pragma once

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

// The texts and the icon in `params` are read at each entry, so set them before the dialog is
// shown.
class AlertDialog : public Dialog {
public:
    struct Params {
        std::string title;
        std::string desc;
        std::string icon = "img/icon/alert.png";
        Answer onYes;
    } params;

    void createScene() override;
    void willEnterScene() override;
};

} // namespace vemdrel
