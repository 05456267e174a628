// The two strings that hold a side's match, and the points and runs counted from them. Rounds count from 1.
//
// The action string has two characters a round: the option "1" to "4", or "N" for a robot's time-out, then the second
// of the answer. The bonus string has three: the score multiplier in hundredths. Dashes stand for nothing recorded.
#pragma once

#include "src/match/quiz.hpp"

namespace vemdrel {

/// The points of a right answer within the first second.
inline constexpr int kRoundScore = 200;

struct RoundAction {
    int answer = 0;
    int seconds = 0;
};

/// The strings of a match in which nothing has been answered.
std::string blankActions(int rounds);
std::string blankBonuses(int rounds);

/// The string with that round replaced. An answer without its seconds does not count.
[[nodiscard]] std::string setRoundAction(std::string actions, int answer, std::optional<int> seconds, int round,
                                         int rounds);
/// `plus` is a fraction: 0.07 is written "107".
[[nodiscard]] std::string setRoundBouns(std::string bonuses, double plus, int round, int rounds);

/// Nothing for a round that was not answered, or timed out.
std::optional<RoundAction> getRoundAction(const std::string& actions, int round, int rounds);
double getRoundBouns(const std::string& bonuses, int round, int rounds);

/// `time` is the stage's seconds per question. The last round counts double.
int getRoundScore(const std::string& actions, const std::string& bonuses, int round, int rounds, int time,
                  const QuizSet& set);
int getScore(const std::string& actions, const std::string& bonuses, int lastRound, int rounds, int time,
             const QuizSet& set);

/// The run of right answers that ends at that round.
int getRoundCombo(const std::string& actions, int round, int rounds, const QuizSet& set);
int getMaxCombo(const std::string& actions, int rounds, const QuizSet& set);

} // namespace vemdrel
