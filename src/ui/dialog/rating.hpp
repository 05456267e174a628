// Asks for a rating in the store, and promises a gem for it.
#pragma once

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class RatingDialog : public Dialog {
public:
    void createScene() override;
    void willEnterScene() override;
    /// Pays the gem. Once the dialog has closed, that is the hub's to do.
    void applicationResume() override;

private:
    void decline();
    void accept();
};

} // namespace vemdrel
