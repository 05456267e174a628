// The picker of the chat lines that the player has unlocked.
#pragma once

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class ChatBubble;
class ListView;

class ChatDialog : public Dialog {
public:
    struct Params {
        /// Gets the line and its id in `_CHAT`, and closes the picker itself.
        std::function<void(Dialog&, const std::string&, int)> onChatPress;
    } params;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override;

    /// Lists the lines unlocked by now. Between two calls the picker keeps its rows.
    void buildScrollView();

private:
    void addRow(int id);

    Ref<ListView> scrollView;
};

/// Opens the picker, and puts the picked line into the bubble.
void openChat(const Ref<ChatBubble>& bubble);

} // namespace vemdrel
