/*
 * Holds the questions of one source by id and puts together the sets that a game asks for. The
 * constructor loads the questions first and then shuffles the ids of each level into a deck; a
 * question added later would never be dealt. QuestionBank::find takes the known ids as they are
 * and fills the other places through spare. Dealing moves the decks on, so the same request can
 * bring other spares next time.
 */
#include "server/questionBank.hpp"

#include "server/arithmetic.hpp"
#include "server/resources.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace vemdrel::server {
namespace {

using nlohmann::json;

constexpr std::string_view kCampaignSource = "zh_tw_kavo";
// A level with 100 written questions gets 100 / 7 = 14 sums.
constexpr int kWrittenPerSum = 7;

std::string categoryName(const json& categories, const std::string& category, const std::string& language) {
    return categories.at(category).at(language);
}

/// The level is that of the entries that give none themselves.
std::vector<Question> read(const json& entries, const json& categories, const std::string& language, int level = 1) {
    std::vector<Question> questions;
    // A missing id, category or translation throws and ends the loading, while the fields read
    // with value may be absent. The level is clamped because jar uses it as an index: 9 becomes 4.
    for (const json& entry : entries)
        questions.push_back({.id = entry.at("id"),
                             .level = std::clamp(entry.value("lv", level), 1, kLevels),
                             .category = categoryName(categories, entry.at("category"), language),
                             .text = entry.at(language).at("q"),
                             .options = entry.at(language).at("o"),
                             .logo = entry.value("p", ""),
                             .sponsor = entry.value("v", ""),
                             .sponsorLine = entry.value("vx", "")});
    return questions;
}

std::optional<int> levelAskedBy(std::string_view id) {
    const auto level = id.starts_with("lv") ? wholeNumber(id.substr(2)) : std::nullopt;
    // "lv3" gives 3; "lv9" and "lv" give nothing, since an empty optional also fails the first
    // comparison.
    return level >= 1 && level <= kLevels ? level : std::nullopt;
}

} // namespace

bool QuestionBank::isSource(const std::string& name) {
    return name == "en" || name == "zh_tw" || name == "th" || name == kCampaignSource;
}

QuestionBank::QuestionBank(const Resources& resources, const std::string& source, Chance chance) {
    if (source == kCampaignSource)
        add(read(resources.json("quiz/sport.json"), resources.json("quiz/categories.json"), "zh_tw"));
    else
        loadLanguage(resources, source);
    // Deck i holds level i + 1. The decks share one generator, so their order of creation affects
    // the shuffles.
    std::ranges::transform(jar(), decks.begin(), [&](const auto& ids) { return Deck(ids, chance); });
}

void QuestionBank::loadLanguage(const Resources& resources, const std::string& language) {
    const json categories = resources.json("quiz/categories.json");
    for (int level = 1; level <= kLevels; ++level) {
        const json written = resources.json(fmt::format("quiz/level{}.json", level));
        add(read(written, categories, language, level));
        add(arithmetic(level, static_cast<int>(written.size()) / kWrittenPerSum,
                       categoryName(categories, "math", language)));
    }
    // Kept out of questions, so find neither looks these up nor deals them as spares.
    realtimePool = read(resources.json("quiz/realtime.json"), categories, language);
}

void QuestionBank::add(const std::vector<Question>& more) {
    // The first question under an id stays, so a written one wins over a sum added after it.
    for (const Question& question : more) questions.try_emplace(question.id, question);
}

std::array<std::vector<int>, kLevels> QuestionBank::jar() const {
    std::array<std::vector<int>, kLevels> ids;
    for (const auto& [id, question] : questions) ids[question.level - 1].push_back(id);
    return ids;
}

std::vector<Question> QuestionBank::find(const std::vector<std::string>& ids) {
    // Questions asked for by id are placed first, so that no spare one takes their place.
    std::vector<int> chosen(ids.size());
    int usualLevel = 1;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto known = questions.find(wholeNumber(ids[i]).value_or(0));
        // 0 marks a place still to be filled. A repeated id keeps its 0 and gets a spare, so no
        // question comes twice in a set.
        if (known == questions.end() || std::ranges::count(chosen, known->first) > 0) continue;
        chosen[i] = known->first;
        // The last known id sets the level for places that name none: after "12" of level 2, an
        // unknown id gets a spare of level 2.
        usualLevel = known->second.level;
    }

    std::vector<Question> set;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (chosen[i] == 0) chosen[i] = spare(levelAskedBy(ids[i]).value_or(usualLevel), chosen);
        // With no spare left the place is dropped and the set is shorter than the request.
        if (chosen[i] != 0) set.push_back(questions.at(chosen[i]));
    }
    return set;
}

int QuestionBank::spare(int level, const std::vector<int>& taken) {
    std::array levels{1, 2, 3, 4};
    // Nearest level first, the lower one on a tie: level 3 tries 3, 2, 4, 1.
    std::ranges::stable_sort(levels, {}, [=](int other) { return std::abs(other - level); });
    for (const int nearby : levels) {
        Deck<int>& deck = decks[nearby - 1];
        // One full round at most, which shows each card once. An empty deck is skipped, as deal
        // would divide by zero.
        for (std::size_t tries = deck.size(); tries > 0; --tries)
            if (const int id = deck.deal(); std::ranges::count(taken, id) == 0) return id;
    }
    return 0;
}

} // namespace vemdrel::server
