// Asks whether to surrender. The match goes on underneath.
#pragma once

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class Figure;

class GiveupDialog : public Dialog {
public:
    struct Params {
        Answer onYes, onNo;
    } params;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override;

private:
    Ref<Figure> figure;
};

} // namespace vemdrel
