// Asks for a nickname, and refuses empty, long and offensive ones. It stores nothing itself.
#pragma once

#include "platform/controls.hpp"
#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class RenameDialog : public Dialog {
public:
    struct Params {
        std::string text;
        /// Only for a name that has passed the checks.
        std::function<void(RenameDialog&)> onYes;
        Answer onNo;
    } params;

    /// As last taken from the field; trimmed by the time `onYes` runs.
    std::string text;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override;
    void destroyScene() override { removeField(); }

private:
    void addField();
    void removeField();
    void onUserInput(TextField::Phase phase);
    void warnOfLength(bool isTooLong);
    void confirm();

    Ref<TextField> textField;
    Ref<Text> warning;
};

/// False when a forbidden word occurs anywhere in the text.
bool checkNameBlackList(std::string_view text);

} // namespace vemdrel
