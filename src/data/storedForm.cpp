/*
 * Converts doubles and NumberOrText values to JSON, and the latter back, keeping numbers apart
 * from texts.
 */
#include "src/data/storedForm.hpp"

namespace vemdrel {

Json storedNumber(double value) {
    // Below 2^53 the cast is exact: 3.0 becomes 3, while 2.5 and infinity stay doubles.
    const bool isWhole = std::abs(value) < 0x1p53 && value == std::floor(value);
    return isWhole ? Json(static_cast<std::int64_t>(value)) : Json(value);
}

void to_json(Json& json, const NumberOrText& value) {
    json = value.isNumber ? parseJson(value.text).value_or(value.text) : Json(value.text);
}

bool readJson(const Json& json, NumberOrText& value) {
    if (json.is_number())
        value = {.text = (json.is_number_float() ? storedNumber(json) : json).dump(), .isNumber = true};
    if (json.is_string()) value = {.text = json};
    return json.is_number() || json.is_string();
}

} // namespace vemdrel
