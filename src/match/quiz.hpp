// A question, and the checks that questions pass on their way into a match.
#pragma once

#include "src/data/numberOrText.hpp"

#include <array>
#include <optional>
#include <vector>

namespace vemdrel {

struct Quiz {
    std::optional<NumberOrText> id;
    /// The category, in the question's own language.
    std::string c2;
    std::string q;
    /// In the order shown: answer 1 is `o[0]`.
    std::array<std::string, 4> o;
    /// The right answer, 1 to 4. It is 0 until `processQuizSet` for a question that lists the right option first.
    int a = 0;
    /// Difficulty, 0 to 4.
    int lv = 0;
    /// A sponsor's logo file, name, and a whole line shown in place of the usual credit. Empty when there is none.
    std::string p, v, vx;
};

/// Round 1 is the first.
using QuizSet = std::vector<Quiz>;

/// True for a list whose every record has a category, a question, four text options and no `a` outside 1 to 4.
bool checkQuizSetFormat(const Json& set);

/// Trims the texts, tidies the logo name, and shuffles the options of a question that has no `a` yet.
QuizSet processQuizSet(QuizSet set);

/// The first match's questions in the active language, still to be processed.
QuizSet getTutorQuizSet();

/// Where the question's logo lies in `Dir::tmp`, if its download succeeded. Nothing for a question without one.
std::optional<std::string> quizLogoPath(const std::string& src, const Quiz& quiz);

void to_json(Json& json, const Quiz& quiz);
void from_json(const Json& json, Quiz& quiz);

} // namespace vemdrel
