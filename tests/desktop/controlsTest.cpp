/*
 * Drives alerts, the spinner, text fields and switches with taps, drags and keys, and checks both
 * what they do and what input gets past them. The fixture puts a large shape and a key listener
 * behind the controls, and both write to `reachedGame`. An empty list therefore means that the
 * controls kept the input to themselves.
 */
#include "engine/shape.hpp"
#include "engine/text.hpp"
#include "tests/support/testPhone.hpp"

#include <gmock/gmock.h>

namespace vemdrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Searches depth first, in child order, and returns the first label whose whole text equals
// `text`, or null when there is none.
Ref<DisplayObject> findText(const Group& group, const std::string& text) {
    for (const auto& child : group.children()) {
        if (const auto label = std::dynamic_pointer_cast<Lettering>(child); label && label->text() == text)
            return label;
        if (const auto inner = std::dynamic_pointer_cast<Group>(child))
            if (auto found = findText(*inner, text)) return found;
    }
    return nullptr;
}

/// Over a game that notes whatever input reaches it.
class NativeControls : public testing::Test, protected TestPhone {
protected:
    NativeControls() {
        const auto game = engine->screen.stage->add(std::make_shared<Shape>(2000, 2000));
        // The comma operator makes the entry first; `true` is what the handler returns.
        game->tap.connect([this](const TouchEvent&) { return reachedGame.emplace_back("tap"), true; });
        engine->key.connect([this](const KeyEvent& key) { return reachedGame.push_back(key.keyName), true; });
    }

    void tapText(const std::string& text) { tap(findText(*engine->screen.nativeLayer, text)); }

    std::vector<std::string> reachedGame;
};

TEST_F(NativeControls, AlertTakesAllInputUntilAButtonIsPressed) {
    std::vector<int> choices;
    controls.showAlert("Quit", "Really?", {"No", "Yes"}, [&](int index) { choices.push_back(index); });
    run(200);
    tap({0, 200});
    // With two buttons the back key chooses nothing, whereas the one-button alerts of the next
    // test close on it.
    press("back");
    // A press that begins on a button but is let go elsewhere does not choose it.
    drag(centerOf(*findText(*controls.alert(), "Yes")), {0, 200});
    EXPECT_THAT(choices, IsEmpty());

    tapText("Yes");
    EXPECT_THAT(choices, ElementsAre(1));
    EXPECT_FALSE(controls.alert());
    EXPECT_THAT(reachedGame, IsEmpty());
}

TEST_F(NativeControls, AlertsStayAboveTheSpinnerAndTheBackKeyClosesOneAtATime) {
    controls.showAlert("", "First", {"OK"});
    controls.showAlert("", "Second", {"OK"});
    // Shown twice but hidden once below: the calls are not counted, so a single `false` gives
    // input back to the game.
    controls.setActivityIndicator(true);
    controls.setActivityIndicator(true);
    press("back");
    ASSERT_TRUE(findText(*controls.alert(), "First"));
    tapText("OK");
    // Both alerts are gone by now, and the spinner alone still holds back the tap and the back
    // key.
    tap({0, 0});
    press("back");
    EXPECT_FALSE(controls.alert());
    EXPECT_THAT(reachedGame, IsEmpty());

    controls.setActivityIndicator(false);
    tap({0, 0});
    EXPECT_THAT(reachedGame, ElementsAre("tap"));
}

TEST_F(NativeControls, TextFieldEditsWholeCharactersAndKeepsCompositionOutOfItsText) {
    const auto field = controls.newTextField({60, 200, 260, 240}, 20);
    field->setText("a中b");
    field->setKeyboardFocus(true);
    // The caret starts after "b". One step left puts it behind 中, and backspace then removes that
    // character whole, all three bytes of it.
    press("left");
    press("backspace");
    controls.compose("ㄨㄣ");
    press("backspace");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_TRUE(findText(*field, "aㄨㄣb"));

    // The typed text takes the place of the composition and its line break is dropped, giving
    // "a文b" with the caret before "b", which `delete` removes.
    controls.type("文\r\n");
    press("delete");
    EXPECT_EQ(field->text(), "a文");

    // The limit is in bytes while 字 takes three, so the cut has to fall between characters.
    std::string book;
    while (book.size() < 9000) book += "字";
    controls.type(book);
    EXPECT_LE(field->text().size(), 256U);
    EXPECT_TRUE(field->text().ends_with("字"));
    EXPECT_THAT(reachedGame, IsEmpty());
}

TEST_F(NativeControls, TextFieldEndsEditingBeforeATapElsewhereReachesTheGame) {
    using enum TextField::Phase;
    std::vector<TextField::Phase> phases;
    const auto field = controls.newTextField({60, 200, 260, 240}, 20);
    field->userInput.connect([&](TextField::Phase phase) { phases.push_back(phase); });
    tap(field);
    controls.type("Mei");
    tap({0, 200});
    controls.type("lost");
    EXPECT_EQ(field->text(), "Mei");
    EXPECT_THAT(reachedGame, ElementsAre("tap"));

    tap(field);
    // The back key goes on to the game and does not end the editing: no `ended` follows the second
    // `began`.
    press("back");
    EXPECT_EQ(reachedGame.back(), "back");
    // Removes the field from within its own signal. The phases must still stop at `submitted`, and
    // the keyboard must be left without a target.
    field->userInput.connect([&](TextField::Phase) { field->removeSelf(); });
    press("return");
    EXPECT_THAT(phases, ElementsAre(began, editing, ended, began, submitted));
    EXPECT_FALSE(controls.keyboardTarget());
}

TEST_F(NativeControls, SwitchReportsOnlyWhatThePlayerChanges) {
    std::vector<bool> reports;
    const auto toggle = engine->screen.stage->add(controls.newSwitch());
    toggle->setPosition(160, 284);
    toggle->released.connect([&](bool isOn) { reports.push_back(isOn); });
    // A change made by code is not reported. The tap then turns the switch off (`false`), the drag
    // to the left finds it off already and reports nothing, and the drag to the right turns it on
    // (`true`).
    toggle->setOn(true);
    tap(toggle);
    drag({0, 0}, {-40, 0});
    drag({-10, 0}, {90, 30});
    EXPECT_THAT(reports, ElementsAre(false, true));
    EXPECT_THAT(reachedGame, IsEmpty());
}

} // namespace
} // namespace vemdrel
