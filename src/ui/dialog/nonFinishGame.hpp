// Tells what became of a match that the app was closed in the middle of.
#pragma once

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class NonFinishGameDialog : public Dialog {
public:
    struct Params {
        std::string title;
        /// The verdict.
        std::string desc;
        /// Negative for a loss. Without one, the entry fee of the first stage.
        double gold = -25;
        Answer onYes;
    } params;

    void createScene() override;
    void willEnterScene() override;

private:
    Ref<Group> verdict;
    Ref<BitmapText> amount;
};

} // namespace vemdrel
