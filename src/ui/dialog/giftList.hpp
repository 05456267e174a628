// Every gift that the player has won, oldest first.
#pragma once

#include "src/ui/dialog/listCard.hpp"

namespace vemdrel {

class GiftListDialog : public ListCard {
public:
    struct Params {
        Answer onClose;
    } params;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;

private:
    void listGifts();

    Ref<Text> emptyNote;
};

} // namespace vemdrel
