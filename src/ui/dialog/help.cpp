/*
 * Shows a message page by page beside a figure, with one button that turns the page or, on the
 * last one, answers. pages and textIndex hold the place and outlive a show. A turn runs from
 * proceed() through turnPage() to slideInNextPage(), with the screen locked while the old page
 * leaves.
 */
#include "src/ui/dialog/help.hpp"

#include "src/ui/dialog/figure.hpp"

namespace vemdrel {
namespace {

/// The middle of the room beside the figure.
constexpr double kColumn = 60;

} // namespace

void HelpDialog::createScene() {
    motion = {.panelY = 0, .panelFades = false};
    addDim();
    addPanel({});
    title = _LABEL({.text = "TITLE", .fontSize = 12, .color = kTitleColor, .maxWidth = _W - 130},
                   {.parent = dialog, .x = _RIGHT(14), .y = -85, .anchor = {1, 0.5}});
    text =
        _LABEL({.fontSize = 16, .align = Align::left, .width = _W - 130}, {.parent = dialog, .x = kColumn, .y = -18});
    slideWithTitle(text);
    backButton = addButton({}, guard([this] { proceed(); }), {.x = kColumn});
    figure = _UI<Figure>();
    addVignette();
}

void HelpDialog::willEnterScene() {
    if (params.color) backButton->setButtonColor(*params.color, "#333");
    if (params.title) title->setText(*params.title);
    // With no new pages the old ones stay, and so does the index, so the page last shown comes
    // back. This also keeps pages from ever being empty, which showPage() relies on when it
    // indexes them.
    if (!params.text.empty()) {
        pages = params.text;
        textIndex = 0;
    }
    showPage();
    figure->prepare(params.helper);
    Dialog::willEnterScene();
}

void HelpDialog::enterScene() {
    figure->slideIn(40);
    Dialog::enterScene();
}

void HelpDialog::exitScene() {
    figure->slideOut(300, outQuad);
    Dialog::exitScene();
}

void HelpDialog::showPage() {
    text->setText(pages[textIndex]);
    backButton->setText(isLastPage() ? _("確認") : _("繼續"));
}

void HelpDialog::proceed() {
    playSound("click");
    isLastPage() ? answer(params.onYes) : turnPage();
}

void HelpDialog::turnPage() {
    lockScreen();
    // The page may still be sliding in, since input is unlocked as soon as that slide starts.
    engine->tweens.cancel(text);
    const Action onComplete = hold([this] { slideInNextPage(); });
    play(text, {.time = 300, .easing = outQuad, .x = kColumn - _W, .onComplete = onComplete});
}

void HelpDialog::slideInNextPage() {
    ++textIndex;
    showPage();
    // The text is out on the left by now, so it can change and jump to the right side unseen. With
    // _W at 320 it goes from -260 to 380, then slides to 60.
    text->x = kColumn + _W;
    play(text, {.time = 300, .easing = outQuad, .x = kColumn});
    resetButtons();
    unlockScreen();
}

} // namespace vemdrel
