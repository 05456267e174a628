// Lenient reading of JSON from files and servers: a value of the wrong type leaves the default in place.
#pragma once

#include "lib/jsonFwd.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace vemdrel {

/// Nothing for text that is not JSON, or is nested too deeply to be copied safely.
std::optional<Json> parseJson(std::string_view text);
/// Bytes that are not UTF-8 come out as U+FFFD.
std::string dumpJson(const Json& value, int indent = -1);

/// Null when there is no such field, or `record` is not an object.
const Json& field(const Json& record, std::string_view key);
/// Merges objects at every depth; any other value of `source` replaces the target's.
void extend(Json& target, const Json& source);
/// The keys of an object, ordered as lower-case text.
std::vector<std::string> opairs(const Json& record);

/// The largest whole number that is read back. It leaves room to count on from a stored number, or to add two, without
/// overflow.
inline constexpr int kLargestStoredInt = 1'000'000'000;

/// Each answers whether it took the value. Numbers are finite, and may be written as text. A whole number beyond
/// `kLargestStoredInt` either way is not taken.
bool readJson(const Json& json, double& value);
bool readJson(const Json& json, int& value);
bool readJson(const Json& json, bool& value);
bool readJson(const Json& json, std::string& value);
bool readJson(const Json& json, Json& value);

/// A record with a `from_json` of its own.
template <class T>
requires requires(const Json& json, T& value) { from_json(json, value); }
bool readJson(const Json& json, T& value) {
    if (json.is_object()) from_json(json, value);
    return json.is_object();
}

template <class T>
bool readJson(const Json& json, std::optional<T>& value);
/// Entries of the wrong type are left out.
template <class T>
bool readJson(const Json& json, std::vector<T>& list);
/// Entries of the wrong type keep their defaults, as do those that the JSON lacks.
template <class T, std::size_t N>
bool readJson(const Json& json, std::array<T, N>& list);
template <class T>
bool readJson(const Json& json, std::map<std::string, T>& table);

template <class T>
bool readJson(const Json& json, std::optional<T>& value) {
    T candidate = value.value_or(T{});
    if (!readJson(json, candidate)) return false;
    value = std::move(candidate);
    return true;
}

template <class T>
bool readJson(const Json& json, std::vector<T>& list) {
    if (!json.is_array()) return false;
    list.clear();
    for (const Json& entry : json)
        if (T value{}; readJson(entry, value)) list.push_back(std::move(value));
    return true;
}

template <class T, std::size_t N>
bool readJson(const Json& json, std::array<T, N>& list) {
    if (!json.is_array()) return false;
    for (std::size_t i = 0; i < std::min(N, json.size()); ++i) readJson(json[i], list[i]);
    return true;
}

template <class T>
bool readJson(const Json& json, std::map<std::string, T>& table) {
    // Older saves and the servers write an empty table as an empty list.
    if (!json.is_object()) return json.is_array() && json.empty();
    for (const auto& [key, entry] : json.items()) {
        T value = table.contains(key) ? table.at(key) : T{};
        if (readJson(entry, value)) table[key] = std::move(value);
    }
    return true;
}

template <class T>
T fieldOr(const Json& record, std::string_view key, T fallback) {
    readJson(field(record, key), fallback);
    return fallback;
}

/// Reads a record field by field: `job.unknown = FieldReader(json)("id", job.id)("limit", job.limit).rest();`.
class FieldReader {
public:
    explicit FieldReader(const Json& record) : record(record) {}

    template <class T>
    FieldReader& operator()(std::string_view key, T& value) {
        readJson(take(key), value);
        return *this;
    }

    /// The field as it stands, for one that needs more than `readJson`.
    const Json& take(std::string_view key);
    /// The fields that were not asked for.
    UnknownFields rest() const;

private:
    const Json& record;
    std::vector<std::string> taken;
};

} // namespace vemdrel
