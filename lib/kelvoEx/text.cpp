/*
 * Trims, splits, replaces, counts and wraps text held as UTF-8 bytes. The first helpers work on
 * single bytes, which suits ASCII letters, spaces and separators. Counting and wrapping go through
 * `utf8Characters`, which cuts the text into one string per code point and also copes with
 * malformed input.
 */
#include "lib/kelvoEx/text.hpp"

#include <utf8.h>

#include <algorithm>

namespace vemdrel {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string withLettersMoved(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result)
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    return result;
}

} // namespace

std::string trim(std::string_view text) { return trimr(triml(text)); }

std::string triml(std::string_view text) {
    // Text of nothing but white space gives `npos`, which `min` turns into the size, so the result
    // is empty.
    return std::string(text.substr(std::min(text.find_first_not_of(kWhiteSpace), text.size())));
}

// When nothing but white space is found, `npos` + 1 wraps round to 0 and the result is empty.
std::string trimr(std::string_view text) { return std::string(text.substr(0, text.find_last_not_of(kWhiteSpace) + 1)); }

std::string toLower(std::string_view text) { return withLettersMoved(text, 'A', 'a'); }

std::string toUpper(std::string_view text) { return withLettersMoved(text, 'a', 'A'); }

// With '/' as separator, "/a//b/" gives "a", "" and "b": the first separator is skipped, and the
// loop ends once `start` reaches the size.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = text.starts_with(separator) ? 1 : 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever, so it leaves the text unchanged. Inserted text is
    // not searched again: "aaa" with "aa" replaced by "a" gives "aa".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string replaceChar(std::string_view text, std::size_t position, std::string_view replacement) {
    std::string result(text);
    // Position 0 or one past the end changes nothing. The replacement may have another length:
    // "abc", 2 and "XY" give "aXYc".
    if (position >= 1 && position <= text.size()) result.replace(position - 1, 1, replacement);
    return result;
}

std::vector<std::string> utf8Characters(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) {
        const auto validEnd = utf8::find_invalid(text.begin(), text.end());
        for (auto at = text.begin(); at != validEnd;) {
            const auto start = at;
            // The unchecked step relies on `find_invalid` having vouched for everything before
            // `validEnd`.
            utf8::unchecked::next(at);
            characters.emplace_back(start, at);
        }
        if (validEnd == text.end()) break;
        characters.emplace_back("\uFFFD");
        // Skips a single byte and starts again, so a broken sequence of two bytes yields two
        // replacement characters.
        text = {validEnd + 1, text.end()};
    }
    return characters;
}

int utf8Length(std::string_view text) { return static_cast<int>(utf8Characters(text).size()); }

std::string wrap(std::string_view text, int width) {
    const std::vector<std::string> characters = utf8Characters(text);
    const auto isWide = [&](std::size_t i) { return i < characters.size() && characters[i].size() > 1; };
    const auto isSpace = [&](std::size_t i) { return i < characters.size() && characters[i] == " "; };

    std::string result;
    int columns = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        result += characters[i];
        // Columns count half widths. An inserted break restarts the count at 0, but a newline in
        // the text sets it to 2.
        columns = characters[i] == "\n" ? 2 : columns + (isWide(i) ? 2 : 1);
        // The break follows the character that passes the limit: at width 10, counting from 0, the
        // eleventh wide one reaches 22. A run of one-byte characters goes on until a space or a
        // wide character comes next.
        if (columns > 2 * width && (isWide(i) || isWide(i + 1) || isSpace(i + 1))) {
            result += '\n';
            columns = 0;
        }
    }
    return result;
}

} // namespace vemdrel
