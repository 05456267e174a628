/*
 * Lets the player edit a name in a device text field and checks it on confirmation. The field
 * exists only between the end of the opening animation and the start of the closing one; `text`
 * holds the name before, between and after. It starts as the name passed in and is refreshed when
 * the field reports that input has ended or was submitted. `confirm` works on `text` alone.
 */
#include "src/ui/dialog/rename.hpp"

#include "lib/kelvoEx/text.hpp"
#include "src/data/_BLACKLIST.hpp"

namespace vemdrel {
namespace {

constexpr int kLongestName = 10;
constexpr const char* kTooLong = "長度不可超過10個字";

// Returns the first objection found, or nothing when the name may be used. A length of 10 passes,
// 11 does not.
std::optional<std::string> objectionTo(const std::string& name) {
    if (name.empty()) return "不可空白";
    if (utf8Length(name) > kLongestName) return kTooLong;
    if (!checkNameBlackList(name)) return "不可有低俗或敏感性文字";
    return {};
}

} // namespace

// The search result is negated: true lets the name through.
bool checkNameBlackList(std::string_view text) { return !_BLACKLIST->findIn(text); }

void RenameDialog::createScene() {
    isAutoRemove = true;
    addDim();
    addPanel({});
    set(panel, {.onRelease = guard([this] {
                    // The panel can be tapped before `addField` has run, when there is no field
                    // yet.
                    if (textField) textField->setKeyboardFocus(false);
                })});
    title = _LABEL({.text = "設定暱稱", .fontSize = 16}, {.parent = dialog, .y = -62});
    // Red cannot be read on the bare panel.
    _ROUND_RECT({}, {.parent = dialog, .y = 25, .w = 200, .h = 22, .bg = {0, 0, 0, 190}});
    warning = _LABEL({.text = kTooLong, .fontSize = 14, .color = "#ff0"}, {.parent = dialog, .y = 25});
    backButton = addButton("取消", answering(params.onNo), {.x = -55});
    const auto btnYes = addButton("確認", guard([this] { confirm(); }), {.x = 55});
    for (const auto& button : {backButton, btnYes}) button->setButtonColor(RoundButton::kTextColor, "#000");
}

void RenameDialog::willEnterScene() {
    // Without this, confirming an untouched field would not see the name it was opened with.
    text = params.text;
    Dialog::willEnterScene();
}

void RenameDialog::enterScene() {
    raisePanel();
    _WAIT(300);
    // The dialog may have been removed during the wait, and a field added then would be left
    // behind.
    if (!isRemoved()) addField();
}

void RenameDialog::exitScene() {
    removeField();
    Dialog::exitScene();
}

void RenameDialog::addField() {
    textField = phone->controls.newTextField({_CX - 100, _CY - 50, _CX + 100, _CY - 10}, 20);
    textField->setText(text);
    textField->userInput.connect(guard([this](TextField::Phase phase) { onUserInput(phase); }));
    textField->setKeyboardFocus(true);
}

void RenameDialog::removeField() {
    if (textField) textField->removeSelf();
}

void RenameDialog::onUserInput(TextField::Phase phase) {
    using enum TextField::Phase;
    // While typing goes on only the warning follows the field; `text` is left alone until the
    // input ends.
    if (phase == editing) warnOfLength(utf8Length(textField->text()) > kLongestName);
    if (phase == ended || phase == submitted) text = textField->text();
}

void RenameDialog::warnOfLength(bool isTooLong) {
    warning->setColor(isTooLong ? "#f00" : "#ff0");
    if (!isTooLong) return;
    // Four steps of 50 ms that end at x 0, so repeated nudges do not shift the label.
    play(warning, {{.time = 50, .x = 2}, {.time = 50, .x = -1}, {.time = 50, .x = 1}, {.time = 50, .x = 0}});
}

void RenameDialog::confirm() {
    // Trimmed before the checks, so a name of nothing but spaces counts as empty.
    text = trim(text);
    if (const auto objection = objectionTo(text)) {
        alert(*objection);
        return resetButtons();
    }
    // A given `onYes` has to close the dialog itself; without one it closes here.
    params.onYes ? params.onYes(*this) : hide();
}

} // namespace vemdrel
