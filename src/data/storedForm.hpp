// How records are written as JSON and read back. One list of fields serves both ways: it is handed a `FieldWriter` or
// a `FieldReader`. For source files only.
#pragma once

#include "lib/json.hpp"
#include "platform/files.hpp"
#include "src/data/numberOrText.hpp"
#include "src/data/numbered.hpp"

#include <algorithm>
#include <cmath>

namespace vemdrel {

/// An enum is stored as a word when `storedWords` lists them in its order, and otherwise as its number.
template <class T>
concept Worded = requires(T value) {
    storedWords(value);
};

constexpr auto storedWords(Dir) { return std::array{"res", "doc", "tmp"}; }

template <Worded T>
bool readJson(const Json& json, T& value) {
    const auto words = storedWords(value);
    const auto found = std::ranges::find_if(words, [&](const char* word) { return json == word; });
    if (found != words.end()) value = static_cast<T>(found - words.begin());
    return found != words.end();
}

/// For an enum whose numbers run from 0 to `last`.
template <class T>
bool readNumberedEnum(const Json& json, T& value, T last) {
    int number = 0;
    if (!readJson(json, number) || number < 0 || number > static_cast<int>(last)) return false;
    value = static_cast<T>(number);
    return true;
}

bool readJson(const Json& json, NumberOrText& value);

/// An entry of the wrong type is blank, so that the others keep their numbers. A list with gaps was stored by older
/// versions as an object keyed by number.
template <class T>
bool readJson(const Json& json, Numbered<T>& list) {
    constexpr int kLongestKeyed = 1000;
    if (!json.is_structured()) return false;
    list = {};
    for (const auto& [key, entry] : json.items()) {
        int number = list.size() + 1;
        if (json.is_object() && !(readJson(Json(key), number) && number >= 1 && number <= kLongestKeyed)) continue;
        list.fillTo(number);
        readJson(entry, list[number]);
    }
    return true;
}

/// A whole number is written without a point.
Json storedNumber(double value);

template <class T>
Json storedForm(const T& value) {
    if constexpr (Worded<T>) {
        return storedWords(value)[static_cast<std::size_t>(value)];
    } else if constexpr (std::is_floating_point_v<T>) {
        return storedNumber(value);
    } else {
        return Json(value);
    }
}

template <class T>
Json storedForm(const Numbered<T>& list) {
    return std::vector<T>(list.begin(), list.end());
}

class FieldWriter {
public:
    explicit FieldWriter(Json& record) : record(record = Json::object()) {}

    template <class T>
    FieldWriter& operator()(const std::string& key, const T& value) {
        record[key] = storedForm(value);
        return *this;
    }

    /// Nothing is stored as no field.
    template <class T>
    FieldWriter& operator()(const std::string& key, const std::optional<T>& value) {
        return value ? (*this)(key, *value) : *this;
    }

private:
    Json& record;
};

} // namespace vemdrel
