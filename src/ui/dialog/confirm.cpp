/*
 * Asks a question with a cancel and a confirm button, whose answers are read from params at the
 * press. showError lets an answer keep the dialog open, explain what went wrong and replace the
 * answers for the next try.
 */
#include "src/ui/dialog/confirm.hpp"

namespace vemdrel {

void ConfirmDialog::createScene() {
    isAutoRemove = true;
    addDim(guard([this] {
        // Checked at the tap, since params can differ between shows. The back key presses the
        // button whatever this setting is.
        if (params.isAutoCancel) backButton->trigger();
    }));
    addPanel({});
    addIcon(-70);
    addTitle({.font = secondFont(), .fontSize = secondFontSize() + 7, .color = kTitleColor, .maxWidth = _W - 30},
             {.y = -34});
    addDesc({.font = secondFont(), .fontSize = secondFontSize() - 1, .maxWidth = _W - 20}, {.y = 9});
    backButton = addButton(_("取消"), answering(params.onNo), {.x = -55});
    addButton(_("確定"), answering(params.onYes), {.x = 55});
}

void ConfirmDialog::willEnterScene() {
    title->setText(params.title);
    desc->setText(params.desc);
    icon->setFill(loadImage(params.icon));
    Dialog::willEnterScene();
}

void ConfirmDialog::showError(const Error& error) {
    panel->setFillColor("#E64E4E");
    // The button that led here stays pressed until it is reset, and the player needs it to answer
    // again.
    resetButtons();
    if (error.title) title->setText(*error.title);
    if (error.desc) desc->setText(*error.desc);
    // The button refers to this field, so the next press runs the new answer. An answer already
    // running is a copy and is not disturbed by the change.
    if (error.onYes) params.onYes = error.onYes;
    if (error.onNo) params.onNo = error.onNo;
    shake(this);
}

} // namespace vemdrel
