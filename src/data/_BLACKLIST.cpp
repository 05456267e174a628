/*
 * Loads the word list once, at construction, then searches texts for each word in list order.
 */
#include "src/data/_BLACKLIST.hpp"

#include "lib/json.hpp"
#include "lib/kelvoEx/storage.hpp"

namespace vemdrel {

Blacklist::Blacklist() { readJson(loadData("data/blacklist.json", {.dir = Dir::res}), words); }

std::optional<std::string> Blacklist::findIn(std::string_view text) const {
    // An empty entry would match every text.
    for (const std::string& word : words)
        if (text.find(word) != std::string_view::npos) return word;
    return {};
}

} // namespace vemdrel
