// What a price lacks, and the offer to change gems into the missing gold. The opener takes the price itself.
#pragma once

#include "src/player/currencies.hpp"
#include "src/ui/dialog/dialog.hpp"
#include "src/ui/price.hpp"

namespace vemdrel {

class ExchangeDialog : public Dialog {
public:
    struct Params {
        /// Without one, the last heading stays.
        std::optional<std::string> title;
        Cost cost;
        /// `onYes` comes after the exchange has been made and saved.
        Answer onNo, onYes;
    } params;

    void createScene() override;
    void willEnterScene() override;

private:
    void showShortfall();
    void exchange();

    /// As things stood at the opening.
    ResourceCheck diff;
    Ref<Group> missingLine;
    Ref<Price> offer, missingGold, missingGem;
    Ref<RoundButton> btnYes;
};

} // namespace vemdrel
