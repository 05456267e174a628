// The frame of the dialogs that are a list under a title, and that grow out of the middle of the screen.
#pragma once

#include "lib/ui/_SCROLLVIEW.hpp"
#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class ListCard : public Dialog {
public:
    void willEnterScene() override;
    void exitScene() override;

protected:
    Ref<ListView> scrollView;

    /// The panel, with room for a button under the list.
    void addList(const std::string& heading, double friction = 0.95);
    /// Empty room in the list, from `top` down.
    void addMargin(double top, double height);
    /// The start of `enterScene`.
    void growPanel();
};

} // namespace vemdrel
