/*
 * Writes and reads the entries of the action and bonus strings, and counts points and runs from
 * them. The setters go through withRound, which pads the text and overwrites one entry, so rounds
 * can be written in any order. Scores and runs both rest on rightAction: a wrong, missing or
 * timed-out answer earns nothing and ends a run.
 */
#include "src/match/scoring.hpp"

#include "lib/kelvoEx/numbers.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace vemdrel {

namespace {

constexpr int kActionWidth = 2;
constexpr int kBonusWidth = 3;

// The entry's own length sets the width. A round out of range still gets the padding: "25" at
// round 2 of 3 in an empty text gives "--25--", at round 4 "------".
std::string withRound(std::string text, const std::string& entry, int round, int rounds) {
    const std::size_t width = entry.size();
    text.resize(std::max(text.size(), width * std::max(rounds, 0)), '-');
    if (round >= 1 && round <= rounds) text.replace(width * (round - 1), width, entry);
    return text;
}

/// Shorter than `width`, or empty, where the text ends early.
std::string_view entryOf(std::string_view text, std::size_t width, int round) {
    // substr throws when the start lies past the end, hence the limit.
    return text.substr(std::min(text.size(), width * (round - 1)), width);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Keeps the entry's width fixed: second 12 is stored as 9.
char toDigit(int value) { return static_cast<char>('0' + std::clamp(value, 0, 9)); }

std::optional<RoundAction> rightAction(const std::string& actions, int round, int rounds, const QuizSet& set) {
    const auto action = getRoundAction(actions, round, rounds);
    // The set's length is tested before indexing; getRoundAction has already refused rounds below
    // 1.
    if (!action || round > std::ssize(set) || action->answer != set[round - 1].a) return {};
    return action;
}

} // namespace

std::string blankActions(int rounds) { return withRound("", "--", 1, rounds); }

std::string blankBonuses(int rounds) { return withRound("", "---", 1, rounds); }

std::string setRoundAction(std::string actions, int answer, std::optional<int> seconds, int round, int rounds) {
    return withRound(std::move(actions), {toDigit(answer), seconds ? toDigit(*seconds) : '-'}, round, rounds);
}

std::string setRoundBouns(std::string bonuses, double plus, int round, int rounds) {
    // The limit keeps the entry at three characters: a plus of 9.5 would give 1050 and is stored
    // as 999.
    const int hundredths = static_cast<int>(std::clamp(plus * 100 + 100, 0.0, 999.0));
    return withRound(std::move(bonuses), fmt::format("{:03}", hundredths), round, rounds);
}

std::optional<RoundAction> getRoundAction(const std::string& actions, int round, int rounds) {
    if (round < 1 || round > rounds) return {};
    const std::string_view entry = entryOf(actions, kActionWidth, round);
    // An "N", a dash or a cut-off entry brings the count below two.
    if (std::ranges::count_if(entry, isDigit) != kActionWidth) return {};
    return RoundAction{.answer = entry[0] - '0', .seconds = entry[1] - '0'};
}

double getRoundBouns(const std::string& bonuses, int round, int rounds) {
    if (round < 1 || round > rounds) return 0;
    const std::string_view entry = entryOf(bonuses, kBonusWidth, round);
    return (std::ranges::all_of(entry, isDigit) ? toNumber(entry).value_or(100) : 100) / 100;
}

int getRoundScore(const std::string& actions, const std::string& bonuses, int round, int rounds, int time,
                  const QuizSet& set) {
    round = std::max(round, 1);
    const auto action = rightAction(actions, round, rounds, set);
    // seconds is never negative, so this also keeps a time of 0 out of the division.
    if (!action || action->seconds >= time) return 0;

    // Keep this order: 200 times 1.1 comes out just above 220, and scores 221.
    double points = static_cast<double>(kRoundScore) / time * (time - action->seconds);
    if (const double multiplier = getRoundBouns(bonuses, round, rounds); multiplier > 0) points *= multiplier;
    // Rounded up before doubling: with 10 seconds a question, second 4 and "107", 120 becomes
    // 128.4, then 129, and 258 in the last round.
    return static_cast<int>(std::ceil(points)) * (round == rounds ? 2 : 1);
}

int getScore(const std::string& actions, const std::string& bonuses, int lastRound, int rounds, int time,
             const QuizSet& set) {
    int total = 0;
    for (int round = std::min(std::max(lastRound, 1), rounds); round >= 1; --round)
        total += getRoundScore(actions, bonuses, round, rounds, time, set);
    return total;
}

// Walks back from the round, and stops at round 0 at the latest, which getRoundAction refuses.
int getRoundCombo(const std::string& actions, int round, int rounds, const QuizSet& set) {
    int run = 0;
    while (rightAction(actions, round - run, rounds, set)) ++run;
    return run;
}

int getMaxCombo(const std::string& actions, int rounds, const QuizSet& set) {
    int longest = 0;
    for (int round = 1; round <= rounds; ++round)
        longest = std::max(longest, getRoundCombo(actions, round, rounds, set));
    return longest;
}

} // namespace vemdrel
