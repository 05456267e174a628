// Seeded damage to files, replies and requests.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <random>
#include <string>

namespace vemdrel {

class Vandal {
public:
    explicit Vandal(std::uint32_t seed) : dice(seed) {}

    /// From 0 to `sides` - 1.
    std::size_t roll(std::size_t sides) { return dice() % sides; }
    const auto& pick(const auto& list) { return *std::next(std::begin(list), roll(std::size(list))); }

    /// Cut short, or with bytes changed, dropped, repeated or put in.
    std::string damageBytes(std::string bytes);
    /// JSON mostly stays JSON, with some of its values gone, or of a wrong type, size or depth.
    std::string damage(const std::string& text);
    /// One that has broken a program somewhere.
    std::string hostileText();

private:
    void damageValue(nlohmann::json& root);
    void flood(nlohmann::json& value, const nlohmann::json& number);
    nlohmann::json hostileNumber();
    std::string nesting();

    std::mt19937 dice;
};

} // namespace vemdrel
