/*
 * Lists the unlocked chat lines in a scrolling panel and passes the pressed one to
 * params.onChatPress. The dialog has no icon or desc and replaces the standard rise with a fade in
 * place, so its scene methods do not call those of Dialog. Rows are built at the first show and
 * kept, and buildScrollView has to be called again to list lines unlocked later.
 */
#include "src/ui/dialog/chat.hpp"

#include "lib/ui/_SCROLLVIEW.hpp"
#include "src/data/_CHAT.hpp"
#include "src/player/_USER.hpp"
#include "src/ui/chatBubble.hpp"

namespace vemdrel {
namespace {

constexpr Vec2 kRow{220, 40};

} // namespace

void ChatDialog::createScene() {
    addDim(pressingBackButton());
    bg->setFillColor("#000");
    addPanel({.width = kRow.x, .height = 400, .lineY = 142});
    addBand(-184.5, 31, 0.45)->setFillColor("#000");
    _LABEL({.text = _("對話 (清單可以捲動)"), .fontSize = 13, .maxWidth = kRow.x - 20},
           {.parent = dialog, .y = -185, .alpha = 0.7});
    // Centred at -14 and 310 high, the list spans -169 to 141. It begins where the title band ends
    // and stops just above the line at 142.
    scrollView = _SCROLLVIEW(
        {.width = kRow.x, .height = 310, .backgroundColor = {0, 0, 0, 70}, .hideScrollBar = true, .friction = 0.91},
        {.parent = dialog, .y = -14});
    backButton = addButton(_(" 取消 "), closing(), {.y = 171}, {160, 40}, 12);
}

void ChatDialog::willEnterScene() {
    set(bg, {.alpha = 0.1});
    set(dialog, {.alpha = 0});
    // Needed here because the base willEnterScene, which normally does it, is not called, and the
    // cancel button stays pressed after use.
    resetButtons();
    if (scrollView->rows().empty()) buildScrollView();
    scrollView->wakeup();
}

void ChatDialog::enterScene() {
    play(bg, {.time = 500, .easing = outQuad, .alpha = 0.7});
    play(dialog, {.time = 300, .easing = outQuad, .alpha = 1});
}

void ChatDialog::exitScene() {
    scrollView->sleep();
    play(bg, {.time = 500, .easing = outQuad, .alpha = 0});
    play(dialog, {.time = 300, .easing = outQuad, .alpha = 0});
    _WAIT(500);
}

void ChatDialog::buildScrollView() {
    scrollView->clear();
    // Ids start at 1, so the last one equals the size.
    for (int id = 1; id <= _CHAT->data.size(); ++id)
        if (_USER->chat[id] == 1) addRow(id);
}

void ChatDialog::addRow(int id) {
    // Counts the rows already present, so it must run before addRow. With two rows there, the
    // third has its top at 80 and its centre at 100.
    const double top = kRow.y * static_cast<double>(scrollView->rows().size());
    const auto row = _GROUP({.parent = scrollView, .x = kRow.x / 2, .y = top + kRow.y / 2});
    const auto light = _RECT({.parent = row, .w = kRow.x, .h = kRow.y, .alpha = 0.5, .isHitTestable = true});
    _RECT({.parent = row, .bottom = kRow.y / 2, .w = kRow.x, .h = 2, .alpha = 0.1});
    _LABEL({.text = _CHAT->data[id], .fontSize = 16, .maxWidth = kRow.x - 20}, {.parent = row});
    scrollView->addRow(row, light, guard([this, id] {
                           // Reads the callback at the press, so kept rows serve the current
                           // params. The copy stays valid if the callback shows the picker again
                           // and replaces them.
                           if (const auto onChatPress = params.onChatPress) onChatPress(*this, _CHAT->data[id], id);
                       }));
}

void openChat(const Ref<ChatBubble>& bubble) {
    const auto say = [bubble](Dialog& picker, const std::string& line, int) {
        picker.hide();
        bubble->show(line);
    };
    storyboard->showOverlay<ChatDialog>({.onChatPress = say});
}

} // namespace vemdrel
