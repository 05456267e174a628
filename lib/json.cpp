/*
 * Turns text into JSON values and back, merges records, and copies single values into C++
 * variables, which keep their old content when the JSON does not fit. Text passes a depth check,
 * then the parser, and on failure a second parse with overflowing numbers set to null. A
 * `FieldReader` notes each key it is asked for, so that `rest` can keep the leftovers as text and
 * `UnknownFields::with` can join them to a record again.
 */
#include "lib/json.hpp"

#include "lib/kelvoEx/numbers.hpp"
#include "lib/kelvoEx/text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vemdrel {
namespace {

/// Copying and writing a value recurse, and a task's stack is small.
constexpr int kMaxDepth = 64;
// Counts open brackets outside strings and stops at the 65th level, so 64 levels still pass.
bool isShallow(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        if (c == '"') isInString = !isInString;
        // Skips the escaped character, so that \" does not count as the end of the string.
        if (isInString && c == '\\') ++i;
        if (!isInString) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth <= kMaxDepth;
}

/// The parser gives up on a whole text for one number such as 1e999. As null, it costs only its own field.
std::string withoutOverflows(std::string_view text) {
    // Copies the text piece by piece: {"a":1e999,"b":2} becomes {"a":null,"b":2}. Strings are
    // copied unread, so digits inside them stay.
    std::string mended;
    bool isInString = false;
    for (std::size_t i = 0, length = 1; i < text.size(); i += length) {
        length = isInString && text[i] == '\\' ? 2 : 1;
        if (text[i] == '"') isInString = !isInString;
        double number = 0;
        // Starts as "nothing read, no error", which is what a position inside a string keeps.
        std::from_chars_result read{text.data() + i};
        if (!isInString) read = std::from_chars(text.data() + i, text.data() + text.size(), number);
        if (read.ptr > text.data() + i) length = read.ptr - (text.data() + i);
        mended += read.ec == std::errc::result_out_of_range ? "null" : text.substr(i, length);
    }
    return mended;
}

} // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (!isShallow(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    // Runs only after a failed parse, so ordinary text is not scanned for numbers.
    if (value.is_discarded()) value = Json::parse(withoutOverflows(text), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return std::make_optional(std::move(value));
}

std::string dumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json& field(const Json& record, std::string_view key) {
    // Static, so that the reference returned for a missing field stays valid. A found field is a
    // reference into `record` and lasts no longer than that.
    static const Json kNull;
    const auto found = record.find(key);
    return found == record.end() ? kNull : *found;
}

void extend(Json& target, const Json& source) {
    if (!target.is_object() || !source.is_object()) return;
    for (const auto& [key, value] : source.items()) {
        if (value.is_object() && field(target, key).is_object())
            extend(target[key], value);
        else
            target[key] = value;
    }
}

std::vector<std::string> opairs(const Json& record) {
    std::vector<std::string> keys;
    if (record.is_object())
        for (const auto& entry : record.items()) keys.push_back(entry.key());
    // Stable, so keys that differ only in case keep the object's own order: B, a, b gives a, B, b.
    std::ranges::stable_sort(keys, {}, toLower);
    return keys;
}

bool readJson(const Json& json, double& value) {
    std::optional<double> number;
    if (json.is_number()) number = json.get<double>();
    if (json.is_string()) number = toNumber(json.get_ref<const std::string&>());
    if (!number || !std::isfinite(*number)) return false;
    value = *number;
    return true;
}

bool readJson(const Json& json, int& value) {
    double number = 0;
    // The range check must come before the cast, which is undefined for a double that an int
    // cannot hold. A fraction is cut towards zero: 2.9 gives 2.
    if (!readJson(json, number) || std::abs(number) > kLargestStoredInt) return false;
    value = static_cast<int>(number);
    return true;
}

bool readJson(const Json& json, bool& value) {
    if (json.is_boolean()) json.get_to(value);
    return json.is_boolean();
}

bool readJson(const Json& json, std::string& value) {
    if (json.is_string()) json.get_to(value);
    return json.is_string();
}

bool readJson(const Json& json, Json& value) {
    if (!json.is_null()) value = json;
    return !json.is_null();
}

const Json& FieldReader::take(std::string_view key) {
    // Noted even when the record lacks the key. Call `rest` last, since a key taken after it still
    // counts as unknown.
    taken.emplace_back(key);
    return field(record, key);
}

UnknownFields FieldReader::rest() const {
    if (!record.is_object()) return {};
    Json others = record;
    for (const std::string& key : taken) others.erase(key);
    return {others.empty() ? "" : dumpJson(others)};
}

Json UnknownFields::with(Json known) const {
    if (text.empty()) return known;
    Json all = parseJson(text).value_or(Json::object());
    // The known fields are laid over the kept ones, so on a shared key the known value wins.
    if (known.is_object()) all.update(known);
    return all;
}

} // namespace vemdrel
