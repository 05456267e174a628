// A value that a server may send as a number or as a text, and that is written back as it came.
#pragma once

#include "lib/jsonFwd.hpp"

#include <string>

namespace vemdrel {

struct NumberOrText {
    std::string text;
    bool isNumber = false;

    bool operator==(const NumberOrText&) const = default;
};

void to_json(Json& json, const NumberOrText& value);

} // namespace vemdrel
