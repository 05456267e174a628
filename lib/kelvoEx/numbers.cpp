/*
 * Rounds numbers, turns them into text and back, and draws random ones. The money and readable
 * forms build on `wholeText` and `numberText`. `dice` draws from the bound `generator`, so its
 * results follow from the seed and the order of the calls.
 */
#include "lib/kelvoEx/numbers.hpp"

#include "lib/kelvoEx/text.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <random>

namespace vemdrel {

double math_round(double x) { return std::floor(x + 0.5); }

// Adding 0 turns -0 into 0.
std::string numberText(double n) { return fmt::format("{:.14g}", n + 0.0); }

// Rounding before adding 0 makes -0.4 come out as "0", not "-0".
std::string wholeText(double n) { return fmt::format("{:.0f}", std::nearbyint(n) + 0.0); }

std::optional<double> toNumber(std::string_view text) {
    std::string digits = trim(text);
    // `from_chars` refuses a leading plus, so one is dropped; "+-5" keeps it and fails.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return {};
    return value;
}

// Whole amounts avoid `numberText`, which would write 1e15 with an exponent.
std::string formatMoney(double n) { return formatMoney(n == std::floor(n) ? wholeText(n) : numberText(n)); }

std::string formatMoney(std::string_view decimal) {
    constexpr std::string_view kDigits = "0123456789";
    std::string text(decimal);
    // A signed gain is shown as it was written.
    if (text.starts_with('+')) return text;
    const std::size_t first = text.find_first_of(kDigits);
    if (first == text.npos) return text;
    // Works from the right, so the positions still to come do not shift: "-1234567.8" becomes
    // "-1234,567.8", then "-1,234,567.8".
    for (std::size_t end = std::min(text.find_first_not_of(kDigits, first), text.size()); end > first + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

std::string formatReadableNumber(double n, int decimals) {
    // Largest first, because the first unit that fits is taken. Numbers below 10,000 get no unit
    // and ignore `decimals`.
    constexpr std::pair<double, std::string_view> kUnits[] = {
        {1e12, "兆"}, {1e8, "億"}, {1e7, "千萬"}, {1e6, "百萬"}, {1e4, "萬"}};
    for (const auto& [size, unit] : kUnits)
        if (n >= size) return fmt::format("{:.{}f} {}", n / size, decimals, unit);
    return numberText(n);
}

std::string formatTimeLeft(double seconds) {
    // Cut to whole seconds first, or 59.7 would be rounded to "60".
    const double whole = std::floor(std::max(0.0, seconds));
    return fmt::format("{:02.0f}:{:02.0f}:{:02.0f}", std::floor(whole / 3600), std::floor(std::fmod(whole, 3600) / 60),
                       std::fmod(whole, 60));
}

struct Generator::State {
    std::mt19937 twister;
};

Generator::Generator(std::uint32_t seed) : state(std::make_unique<State>(State{std::mt19937(seed)})) {
    // Part of the sequence that a seed stands for; another count would change every later draw.
    state->twister.discard(3);
}

Generator::~Generator() = default;

// The standard's distributions differ from one library to the next; its engines do not.
double Generator::next() { return std::ldexp(static_cast<double>(state->twister()), -32); }

int dice(int min, int max, std::optional<int> except) {
    if (max <= min) return min;
    while (true) {
        // The sum starts from 1.0 to be done in double, where a very wide range cannot overflow.
        // From 1 to 6, a draw of 0.5 gives 1 + 3 = 4.
        const int drawn = static_cast<int>(min + std::floor(generator->next() * (1.0 + max - min)));
        if (drawn != except) return drawn;
    }
}

} // namespace vemdrel
