// The card of one coffee gift: its code to copy, how to redeem it, and whether it has been received.
#pragma once

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

struct Gift;
class GiftRow;

class VarmuDialog : public Dialog {
public:
    struct Params {
        /// The record's place in `_USER->gift`, which may grow or be restored while the card is up.
        std::optional<std::size_t> data;
        /// The row of the gift list that shows the record.
        Ref<GiftRow> ui;
        std::string icon = "img/campaign/varmu.png";
        std::string code, desc;
        Answer onClose, onHelp, onStatus;
    } params;

    void createScene() override;
    void willEnterScene() override;

private:
    /// Null when the card was given none.
    Gift* gift() const;
    void copyAndRedeem();
    void showHowTo();
    void toggleStatus();

    Ref<RoundButton> btnStatus;
};

/// Opens the card of the gift at that place in `_USER->gift`.
void showGiftCard(std::size_t index, Ref<GiftRow> row = {});

} // namespace vemdrel
