/*
 * Damages text in ways that follow from a seed. `damage` parses JSON, changes values in the tree
 * and writes it out again, while text that does not parse, and some that does, goes to
 * `damageBytes` instead. Both draw on the same stock of hostile texts, numbers and nesting. Every
 * choice takes its turn from one generator, so a seed repeats its damage only if the calls come in
 * the same order; an added roll changes what follows it.
 */
#include "tests/support/vandal.hpp"

#include <nlohmann/json.hpp>

namespace vemdrel {
namespace {

using nlohmann::json;
using namespace std::string_literals;

/// Stands for a value that is too deep to be built, until the text is written.
constexpr std::string_view kNestHere = "nest here";

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (; times > 0; --times) text += piece;
    return text;
}

/// A step at a time, so that a long list does not draw all the damage. The root only if it holds nothing.
json& anyValue(json& parent, Vandal& vandal) {
    // Ends the descent at scalars and empty containers, which also keeps `roll` from dividing by
    // zero.
    if (!parent.is_structured() || parent.empty()) return parent;
    json& child = *std::next(parent.begin(), static_cast<std::ptrdiff_t>(vandal.roll(parent.size())));
    // A child is taken as it is one time in eight, so whole containers get hit as well as the
    // leaves below them.
    return vandal.roll(8) == 0 ? child : anyValue(child, vandal);
}

} // namespace

std::string Vandal::damageBytes(std::string bytes) {
    // One more than the size, so that `at` may be the very end, and an empty text still has a
    // position to roll.
    const std::size_t at = roll(bytes.size() + 1);
    switch (roll(6)) {
    case 0: return bytes.substr(0, at);
    case 1: return bytes.erase(at, 1 + roll(40));
    case 2: return bytes.insert(at, bytes.substr(at, 1 + roll(200)));
    case 3: return bytes.insert(at, hostileText());
    case 4: return hostileText();
    default: break;
    }
    // One to four single-bit flips. Flipping bit 1 turns 'a' (0x61) into 'c' (0x63).
    for (std::size_t left = 1 + roll(4); left > 0 && !bytes.empty(); --left) {
        char& byte = bytes[roll(bytes.size())];
        byte = static_cast<char>(byte ^ (1 << roll(8)));
    }
    return bytes;
}

std::string Vandal::damage(const std::string& text) {
    // With exceptions turned off, text that is not JSON yields a discarded value instead of a
    // throw.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || roll(8) == 0) return damageBytes(text);
    if (roll(4) == 0)
        flood(root, hostileNumber());
    else
        for (std::size_t left = 1U << roll(6); left > 0; --left) damageValue(root);

    // Hostile text may hold invalid UTF-8, on which `dump` would throw by default; here the bad
    // bytes are replaced.
    std::string damaged = root.dump(-1, ' ', false, json::error_handler_t::replace);
    // The marker is written as a JSON string, so the replacement starts one character early and
    // takes two more, to swallow both quotes and leave bare nesting.
    if (const std::size_t at = damaged.find(kNestHere); at != std::string::npos)
        damaged.replace(at - 1, kNestHere.size() + 2, nesting());
    return damaged;
}

void Vandal::damageValue(json& root) {
    static const json kOtherTypes = json::parse(R"([null, true, false, [], {}, [[]], [null, 1], {"1": 1}, "", 7])");
    json& value = anyValue(root, *this);
    // Out of 40: 0 marks a place for nesting, 1 to 9 put in a value from the list, and the other
    // 30 depend on what is there. A filled container then loses one child, a boolean flips, and a
    // string stays a string for 10 to 29 but becomes a number from 30 up.
    const std::size_t choice = roll(40);
    if (choice == 0) {
        value = kNestHere;
    } else if (choice < 10) {
        value = pick(kOtherTypes);
    } else if (value.is_structured() && !value.empty()) {
        value.erase(std::next(value.begin(), static_cast<std::ptrdiff_t>(roll(value.size()))));
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else {
        // A value of the right type gets furthest.
        value = value.is_string() && choice < 30 ? json(hostileText()) : hostileNumber();
    }
}

/// Sums overflow only when several numbers are large at once. Some of them are stored as text.
void Vandal::flood(json& value, const json& number) {
    // Text counts as a number when it parses as JSON, so "12" does, but so does "true". What is
    // hit becomes a real number, no longer text.
    const bool isNumber = value.is_number() || (value.is_string() && json::accept(value.get<std::string>()));
    if (isNumber && roll(2) == 0) value = number;
    if (value.is_structured())
        for (json& child : value) flood(child, number);
}

json Vandal::hostileNumber() {
    static const json kNumbers = json::parse(R"([0, 1, 2, 5, 19, 1000, -1, -1000, 0.5, 1e-320, 1e9, -1e9, 2147483647,
        -2147483647, -2147483648, 4294967296, 9007199254740993, 18446744073709551615, 1e30, -1e30, 1.7e308, -1.7e308])");
    return pick(kNumbers);
}

std::string Vandal::hostileText() {
    // The `s` suffix keeps the zero byte in "a\0b"; a plain literal would end at the "a".
    static const std::vector kTexts{""s,
                                    " \n\t"s,
                                    "nan"s,
                                    "1e999"s,
                                    "%s%n%d{}{0}"s,
                                    "../../settings.json"s,
                                    "/dev/zero"s,
                                    "img"s,
                                    "sound/click.mp3"s,
                                    "a\0b"s,
                                    "\xff\xfe\xc3"s,
                                    "\u202eก้้้้้😀"s,
                                    "'; DROP TABLE backups; --"s,
                                    "<html><body><b>Log in to this hotspot</body>"s,
                                    repeated("9", 400),
                                    repeated("字\n", 2000),
                                    repeated("W", 20'000)};
    // One time in twelve nesting, two in twelve a number as text, otherwise a text from the list.
    const std::size_t choice = roll(12);
    if (choice == 0) return nesting();
    return choice < 3 ? hostileNumber().dump() : pick(kTexts);
}

std::string Vandal::nesting() {
    // The brackets and objects are closed again, so they remain valid JSON at any depth; the tags
    // are left open.
    const std::size_t depth = pick(std::array{40, 60, 1000, 50'000});
    switch (roll(3)) {
    case 0: return repeated("[", depth) + repeated("]", depth);
    case 1: return repeated(R"({"a":)", depth) + "1" + repeated("}", depth);
    default: return repeated("<div>", depth);
    }
}

} // namespace vemdrel
