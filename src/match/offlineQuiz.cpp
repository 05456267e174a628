/*
 * Builds each question from the round number and random draws, with its right answer already
 * placed, so `processQuizSet` would not shuffle it.
 */
#include "src/match/_QUIZ.hpp"

#include "lib/i18n.hpp"
#include "lib/kelvoEx/numbers.hpp"

#include <fmt/core.h>

namespace vemdrel {

QuizSet QuizSupply::createOfflineQuizSet(int rounds, const std::vector<int>& levels) const {
    QuizSet set;
    for (int round = 1; round <= rounds; ++round) {
        const int level = levels.empty() ? 1 : pick(levels);
        // A factor of its own keeps each round from repeating another.
        const int a = round + 2;
        // At least 4, while `place` is at most 3, so the smallest option stays above zero.
        const int b = dice(4, 5 + 4 * level);
        const int place = dice(0, 3);
        Quiz quiz{.c2 = _("數學"), .q = fmt::format("{} × {} = ?", a, b), .a = place + 1, .lv = level};
        // With a = 3, b = 7 and place = 1 the options are 18, 21, 24 and 27, and `a` is 2.
        for (int option = 0; option < 4; ++option) quiz.o[option] = std::to_string(a * (b + option - place));
        set.push_back(std::move(quiz));
    }
    return set;
}

} // namespace vemdrel
