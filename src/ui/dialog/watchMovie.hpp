// The offer of gold for watching a clip.
#pragma once

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class WatchMovieDialog : public Dialog {
public:
    struct Params {
        std::string title;
        std::string icon = "img/icon/coin.png";
        /// A tap beside the panel declines.
        bool isAutoCancel = false;
        Answer onNo, onYes;
    } params;

    void createScene() override;
    void willEnterScene() override;
};

} // namespace vemdrel
