/*
 * Prepares a question's text for display and places it. `setText` first unifies punctuation by
 * language, then picks the font size from the cleaned text, and last shifts the label according to
 * the lines it came to.
 */
#include "src/ui/room/labelQuestion.hpp"

#include "lib/i18n.hpp"
#include "lib/kelvoEx/text.hpp"

namespace vemdrel {
namespace {

using Replacement = std::pair<const char*, const char*>;

// A pair of single quotes goes first: one that a line break had kept apart is no pair.
constexpr Replacement kEnglish[] = {{"''", "\""}, {"『", "「"}, {"《", "「"}, {"“", "「"},
                                    {"』", "」"}, {"》", "」"}, {"”", "」"}};
// The two-character break goes before the single one, or its first half would stay in the text.
constexpr Replacement kEveryLanguage[] = {{"\r\n", ""}, {"\n", ""}, {"？", "?"}};

std::string cleanUp(std::string text) {
    if (i18n->getLanguage() == "en")
        for (const auto& [from, to] : kEnglish) text = replaceAll(text, from, to);
    else
        text = replaceAll(text, ",", "，");
    for (const auto& [from, to] : kEveryLanguage) text = replaceAll(text, from, to);
    return text;
}

// The length is in bytes: seven Chinese characters take 21 in UTF-8 and already fall into the
// middle size.
double fontSizeFor(std::size_t bytes) { return getFontSize() + (bytes < 20 ? 9 : bytes < 120 ? 3 : 2); }

} // namespace

QuestionLabel::QuestionLabel()
    : label(_SHADOW_LABEL({.color = "#fcfcfc", .align = Align::left, .width = realWidth, .shadowColor = {0, 0, 0, 100}},
                          {.parent = this})) {}

void QuestionLabel::setText(const std::string& question) {
    const std::string text = cleanUp(question);
    label->setFontSize(fontSizeFor(text.size()));
    label->setText(text);
    // Font size and text must be set by now, as both decide the line count. A single line of 300
    // in a width of 500 moves right by 5 + 100.
    const Text& lines = *label->label;
    label->x = 5 + (lines.lineCount() == 1 ? (realWidth - lines.lineWidth()) / 2 : 0);
}

} // namespace vemdrel
