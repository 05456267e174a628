/*
 * Accepts or rejects text and numbers by their form alone, cutting round strings into pieces of
 * fixed width.
 */
#include "src/services/relay/shapes.hpp"

#include <cmath>

namespace vemdrel {
namespace {

constexpr std::size_t kMostRounds = 100;
constexpr double kLargestCount = 1'000'000;

bool consistsOf(std::string_view text, std::string_view letters) {
    return text.find_first_not_of(letters) == text.npos;
}
bool isDigits(std::string_view text) { return consistsOf(text, "0123456789"); }

// Empty text, a partial last round and more than 100 rounds all fail. At width 2, "14--N0" passes
// as three rounds, while "1-" fails, being neither all dashes nor an answer.
bool everyRound(std::string_view text, std::size_t width, bool (*isPlayed)(std::string_view)) {
    if (text.empty() || text.size() % width != 0 || text.size() > kMostRounds * width) return false;
    for (std::size_t start = 0; start < text.size(); start += width)
        if (const auto round = text.substr(start, width); !consistsOf(round, "-") && !isPlayed(round)) return false;
    return true;
}

bool isAnswer(std::string_view round) { return consistsOf(round.substr(0, 1), "1234N") && isDigits(round.substr(1)); }

} // namespace

bool isActionString(std::string_view text) { return everyRound(text, 2, isAnswer); }
bool isBonusString(std::string_view text) { return everyRound(text, 3, isDigits); }
// NaN fails too, since its comparisons are false.
bool isCount(double number) { return number >= 0 && number <= kLargestCount && number == std::floor(number); }

} // namespace vemdrel
