/*
 * Reads fields out of a request and builds JSON replies. A missing or malformed number fails in
 * Request::number, where require throws a Refusal that the listener turns into a status.
 */
#include "server/message.hpp"

#include <nlohmann/json.hpp>

#include <charconv>

namespace vemdrel::server {

void require(bool condition, Status otherwise) {
    if (!condition) throw Refusal{otherwise};
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12a" is caught by end, "" and
    // overflow by error, and "-5" by its sign.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::string Request::text(const std::string& name) const {
    const auto field = fields.find(name);
    return field == fields.end() ? "" : field->second;
}

int Request::number(const std::string& name) const {
    const auto value = wholeNumber(text(name));
    require(value.has_value());
    return *value;
}

std::vector<std::string> Request::list(const std::string& name) const {
    std::vector<std::string> values;
    // Fields of equal name keep the order in which they were added.
    for (auto [field, end] = fields.equal_range(name + "[]"); field != end; ++field) values.push_back(field->second);
    return values;
}

Reply jsonReply(const nlohmann::json& value, Status status) {
    return {.status = status,
            .type = "application/json",
            .body = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

} // namespace vemdrel::server
