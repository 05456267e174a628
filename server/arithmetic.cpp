/*
 * Makes multiple-choice sums for a level. `arithmetic` goes round the level's four kinds, draws
 * two numbers from the ranges of each, and lets the kind's function build both text and result.
 * Repeated texts are skipped, and `optionsAround` adds three wrong answers. The functions are
 * built so that every result is a whole number.
 */
#include "server/arithmetic.hpp"

#include "server/chance.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace vemdrel::server {
namespace {

/// Above the id of every written question.
constexpr int kFirstId = 90000;
// Must stay below 1000, the distance between the ids of two levels, and well below the number of
// different sums a level can form, or the search for a new one would not end.
constexpr int kMostPerLevel = 100;

struct Sum {
    std::string text;
    int result = 0;
};

Sum plus(int a, int b) { return {fmt::format("{} + {}", a, b), a + b}; }
Sum minus(int result, int b) { return {fmt::format("{} − {}", result + b, b), result}; }
Sum times(int a, int b) { return {fmt::format("{} × {}", a, b), a * b}; }
// Starts from the result, so the division leaves no remainder: 6 and 4 give "24 ÷ 4".
Sum over(int result, int b) { return {fmt::format("{} ÷ {}", result * b, b), result}; }
// The factors 5 and 20 cancel the hundred: 3 and 6 give "15% × 120", which is 18.
Sum percent(int fives, int twenties) { return {fmt::format("{}% × {}", fives * 5, twenties * 20), fives * twenties}; }
// Uses (b + gap)² − b² = gap × (2b + gap): 12 and 2 give "14² − 12²", which is 2 × 26 = 52.
Sum squares(int b, int gap) { return {fmt::format("{}² − {}²", b + gap, b), gap * (2 * b + gap)}; }

struct Range {
    int low;
    int high;
};

// `a` is the range of the first argument of `make`, which for `minus` and `over` is the result and
// not an operand.
struct Kind {
    Sum (*make)(int, int);
    Range a;
    Range b;
};

constexpr int kKindsPerLevel = 4;
constexpr Kind kKinds[kLevels][kKindsPerLevel] = {
    {{plus, {6, 19}, {3, 9}}, {minus, {4, 15}, {3, 9}}, {times, {3, 9}, {2, 5}}, {over, {4, 9}, {2, 5}}},
    {{plus, {24, 68}, {13, 39}}, {minus, {14, 58}, {13, 39}}, {times, {6, 12}, {6, 9}}, {over, {6, 12}, {6, 9}}},
    {{plus, {126, 489}, {37, 98}}, {minus, {64, 289}, {37, 98}}, {times, {13, 29}, {4, 9}}, {over, {13, 24}, {4, 9}}},
    {{times, {21, 39}, {12, 19}}, {over, {13, 29}, {12, 19}}, {percent, {3, 9}, {6, 19}}, {squares, {12, 24}, {2, 4}}},
};

/// Four evenly spaced numbers with the right one at any place among them. Large ones share their last digit, which
/// would otherwise give the answer away.
std::array<std::string, 4> optionsAround(int result, Chance& chance) {
    // The smallest result in the table is 4, so even with three options below it none falls under
    // 1.
    const int step = result > 40 ? 10 : 1;
    const int place = chance.between(0, 3);
    std::array<std::string, 4> options;
    for (int i = 0; i < 4; ++i) options[i] = std::to_string(result + (i - place) * step);
    // The right answer ends up first. For 56 at place 1, the options 46, 56, 66, 76 become 56, 46,
    // 66, 76.
    std::swap(options[0], options[place]);
    return options;
}

} // namespace

std::vector<Question> arithmetic(int level, int count, const std::string& category) {
    Chance chance(level);
    std::vector<Question> questions;
    // `turn` also advances on a repeat, so the next try is of another kind. A count of zero or
    // less gives an empty list.
    for (int turn = 0; std::ssize(questions) < std::min(count, kMostPerLevel); ++turn) {
        // `level` must lie between 1 and `kLevels`, as nothing here checks it.
        const Kind& kind = kKinds[level - 1][turn % kKindsPerLevel];
        // Drawn in a statement of its own, because two draws among the arguments of one call could
        // happen in either order.
        const int a = chance.between(kind.a.low, kind.a.high);
        const Sum sum = kind.make(a, chance.between(kind.b.low, kind.b.high));
        const std::string text = sum.text + " = ?";
        if (std::ranges::count(questions, text, &Question::text) > 0) continue;
        // The third question of level 2 gets 90000 + 2000 + 2 = 92002.
        questions.push_back({.id = kFirstId + level * 1000 + static_cast<int>(questions.size()),
                             .level = level,
                             .category = category,
                             .text = text,
                             .options = optionsAround(sum.result, chance)});
    }
    return questions;
}

} // namespace vemdrel::server
