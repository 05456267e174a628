/*
 * Gives list dialogs their panel, title and scroll view, and the motion that grows and shrinks
 * them. A subclass calls addList() while creating its scene, fills scrollView before the show, and
 * calls growPanel() on entering, which wakes the list that exitScene() puts to sleep.
 */
#include "src/ui/dialog/listCard.hpp"

namespace vemdrel {

void ListCard::addList(const std::string& heading, double friction) {
    addPanel({.height = 380, .lineY = std::nullopt});
    title = _LABEL({.text = heading, .font = secondFont(), .fontSize = secondFontSize() + 2, .maxWidth = _W - 30},
                   {.parent = dialog, .y = -170});
    // The list covers -150 to 130 of a panel that reaches from -190 to 190, which leaves 40 for
    // the title and 60 for the button.
    scrollView = _SCROLLVIEW(
        {.width = _W, .height = 280, .backgroundColor = {0, 0, 0, 80}, .hideScrollBar = true, .friction = friction},
        {.parent = dialog, .y = -10});
}

void ListCard::addMargin(double top, double height) {
    _RECT({.parent = scrollView, .x = _CX, .top = top, .h = height, .alpha = 0});
}

// Takes the place of Dialog's own start instead of adding to it. It has to make the dialog visible
// again, since the last exit hid it.
void ListCard::willEnterScene() {
    set(bg, {.alpha = 0.2});
    set(dialog, {.y = -20, .scale = 0.1, .isVisible = true});
    resetButtons();
}

void ListCard::growPanel() {
    scrollView->wakeup();
    play(bg, {.time = 500, .easing = outQuad, .alpha = 0.4});
    play(dialog, {.time = 300, .easing = outQuad, .scale = 1});
}

void ListCard::exitScene() {
    scrollView->sleep();
    play(dialog,
         {.time = 300, .easing = outQuad, .scale = 0.01, .onComplete = guard([this] { dialog->isVisible = false; })});
    play(bg, {.time = 500, .alpha = 0});
    // The panel is gone after 300, but the dim needs the full 500 to fade.
    _WAIT(500);
}

} // namespace vemdrel
