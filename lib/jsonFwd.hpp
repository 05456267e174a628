// What a header needs to speak of JSON. Source files that read or write it include lib/json.hpp.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace vemdrel {

using Json = nlohmann::json;

/// The fields of a stored record that this version does not know, kept so that saving loses none of them.
struct UnknownFields {
    /// A JSON object, or empty.
    std::string text;

    /// The record's own fields together with these.
    Json with(Json known) const;
    bool operator==(const UnknownFields&) const = default;
};

} // namespace vemdrel
