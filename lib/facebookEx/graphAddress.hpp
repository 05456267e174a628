// Where the Graph host keeps what is public about a person. These addresses take no version and no token.
#pragma once

#include "lib/http.hpp"

#include <fmt/core.h>

namespace vemdrel {

inline std::string graphProfileAddress(const std::string& host, const std::string& id) {
    return host + urlencode(id, true);
}

inline std::string graphPictureAddress(const std::string& host, const std::string& id, int width, int height) {
    return fmt::format("{}/picture?width={}&height={}", graphProfileAddress(host, id), width, height);
}

} // namespace vemdrel
