/*
 * Shows one option of a question as an image button with a shadowed caption. The constructor fixes
 * the size and the caption's wrapping. `showOption` puts back the plain look and pops the button
 * up, and `tint` then recolours face and caption together when the answer is out.
 */
#include "src/ui/room/answerButton.hpp"

#include "lib/kelvoEx.hpp"
#include "lib/kelvoEx/text.hpp"

namespace vemdrel {
namespace {

/// At each end, for the mark of the side that chose the option.
constexpr double kMarkRoom = 38;

} // namespace

AnswerButton::AnswerButton(const Options& options)
    : ImageButton({.path = {"img/ui/btn_default.png", "img/ui/btn_over.png"},
                   .width = options.size.x,
                   .height = options.size.y,
                   .color = "#555",
                   .shadowColor = {255, 255, 255, 0},
                   .onRelease = options.onRelease}) {
    // Shadow and caption take the same style, or they would wrap at different places. A button 300
    // wide leaves 300 - 76 = 224 for the text.
    TextStyle style = label->label->style();
    style.maxWidth = options.size.x - 2 * kMarkRoom;
    for (const auto& layer : {label->shadow, label->label}) layer->setStyle(style);
}

void AnswerButton::showOption(const std::string& text) {
    // Clears the colours that the last question's result left behind.
    tint("#fff", 0.9, "#555");
    setText(text);
    setFontSize(getAnswerFontSize(text));
    set(this, {.scale = 0.1, .alpha = 0.1, .isVisible = true});
    play(this, {{.time = 200, .scale = 1.1, .alpha = 1}, {.time = 100, .scale = 0.9}, {.time = 100, .scale = 1}});
}

void AnswerButton::fadeAway() {
    imgDefault->alpha = 0.6;
    play(this, {.time = 300, .easing = inQuad, .alpha = 0});
}

void AnswerButton::tint(Color face, double opacity, Color caption) {
    set(imgDefault, {.alpha = opacity, .bg = face});
    setColor(caption);
}

double getAnswerFontSize(const std::string& text) {
    // Nine Chinese characters count 18 and get the smaller size, while eight count 16 and keep the
    // larger one.
    int count = 0;
    for (const std::string& character : utf8Characters(text)) count += character.size() > 1 ? 2 : 1;
    return getFontSize() + (count >= 18 ? -1 : 3);
}

} // namespace vemdrel
