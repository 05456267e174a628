// The form encoding of queries and bodies.
#include "lib/http.hpp"

#include "lib/kelvoEx/numbers.hpp"
#include "lib/kelvoEx/text.hpp"

#include <fmt/core.h>

#include <cctype>

namespace vemdrel {
namespace {

// `isalnum` depends on the locale above 127, so those bytes are shut out first and get
// percent-encoded.
bool isUnreserved(unsigned char c) {
    return (c < 128 && std::isalnum(c)) || c == '-' || c == '_' || c == '.' || c == '~';
}

bool isHexDigit(unsigned char c) { return std::isxdigit(c); }

// An empty pair adds no separator, so a field made from an empty list leaves the form as it was.
void appendPair(std::string& form, std::string_view pair) {
    if (!form.empty() && !pair.empty()) form += '&';
    form += pair;
}

} // namespace

// Line breaks travel as CR LF: "a b\n" becomes "a+b%0D%0A", or "a%20b%0D%0A" with `pct20`.
std::string urlencode(std::string_view text, bool pct20) {
    std::string encoded;
    for (const char c : replaceAll(text, "\n", "\r\n")) {
        if (isUnreserved(c))
            encoded += c;
        else if (c == ' ' && !pct20)
            encoded += '+';
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string urldecode(std::string_view text, bool pct20) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A percent sign without two hex digits after it is kept as it stands, so "5%" decodes to
        // itself and `stoi` never sees bad input.
        if (text[i] == '%' && i + 2 < text.size() && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2])) {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i] == '+' && !pct20 ? ' ' : text[i];
        }
    }
    // Done after decoding, so that line breaks which arrived as "%0D%0A" are caught too.
    return replaceAll(decoded, "\r\n", "\n");
}

// Only the value is encoded; the key goes in as given.
Form::Field::Field(std::string_view key, std::string_view value) : text(fmt::format("{}={}", key, urlencode(value))) {}

Form::Field::Field(std::string_view key, double value) : Field(key, numberText(value)) {}

Form::Field::Field(std::string_view key, const std::vector<std::string>& values) {
    for (const std::string& value : values) appendPair(text, fmt::format("{}[]={}", key, urlencode(value)));
}

Form::Form(std::initializer_list<Field> fields) {
    for (const Field& field : fields) add(field);
}

void Form::add(const Field& field) { appendPair(text, field.text); }

} // namespace vemdrel
