// The words that a nickname must not contain. They are kept in data/blacklist.json.
#pragma once

#include "engine/service.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemdrel {

class Blacklist {
public:
    Blacklist();

    /// The first listed word that occurs anywhere in the text, in exactly its letter case.
    std::optional<std::string> findIn(std::string_view text) const;

private:
    std::vector<std::string> words;
};

inline constinit Service<Blacklist> _BLACKLIST;

} // namespace vemdrel
