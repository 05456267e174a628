// Rounding, numbers as text, and the one source of chance.
#pragma once

#include "engine/service.hpp"

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace vemdrel {

/// Halves go up: -2.5 gives -2.
double math_round(double x);

/// Up to 14 significant digits, with no point for a whole number: "12", "0.5".
std::string numberText(double n);
/// "%.0f": the form in which big amounts are stored and sent.
std::string wholeText(double n);
/// A finite decimal number, with nothing but white space around it.
std::optional<double> toNumber(std::string_view text);

/// "1,234,567"
std::string formatMoney(double n);
std::string formatMoney(std::string_view decimal);
/// In the large units of Chinese: "12 萬".
std::string formatReadableNumber(double n, int decimals = 0);
/// "01:05:09". The hours go on past 23.
std::string formatTimeLeft(double seconds);

/// Gives the same numbers for the same seed on every platform.
class Generator {
public:
    explicit Generator(std::uint32_t seed);
    ~Generator();

    /// From 0 up to, but never, 1.
    double next();

private:
    struct State;
    std::unique_ptr<State> state;
};

inline constinit Service<Generator> generator;

/// From `min` to `max`, both included. The range must hold a number other than `except`.
int dice(int min, int max, std::optional<int> except = {});

/// One entry of a list that is not empty.
template <class List>
auto pick(const List& list) {
    return *std::next(std::begin(list), dice(0, static_cast<int>(std::size(list)) - 1));
}

template <class List>
void shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) std::swap(list[last], list[dice(0, last)]);
}

} // namespace vemdrel
