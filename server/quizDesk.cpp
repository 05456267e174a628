#include "server/quizDesk.hpp"

#include "server/resources.hpp"
#include "server/secret.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace vemdrel::server {
namespace {

using nlohmann::json;

constexpr int kMostRounds = 50;
/// The id of the realtime set of a player who has never received one.
constexpr int kNoRealtimeSet = 1000;

std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> items;
    std::istringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');) items.push_back(item);
    return items;
}

} // namespace

static void to_json(json& record, const Question& question) {
    record = {{"id", question.id},
              {"lv", question.level},
              {"c2", question.category},
              {"q", question.text},
              {"o", question.options}};
    if (!question.logo.empty()) record["p"] = question.logo;
    if (!question.sponsor.empty()) record["v"] = question.sponsor;
    if (!question.sponsorLine.empty()) record["vx"] = question.sponsorLine;
}

Reply QuizDesk::jar(const std::string& path) {
    const std::string source = path.substr(0, path.find('/'));
    require(path == fmt::format("{0}/jar-{0}.json", source), Status::notFound);
    return jsonReply(bank(source).jar());
}

Reply QuizDesk::find(const Request& request) {
    secret.requireSubject(request, request.text("round"));
    const int rounds = request.number("round");
    const auto ids = splitAtCommas(request.text("id"));
    require(rounds <= kMostRounds && std::ssize(ids) == rounds);
    const auto set = bank(request.text("src")).find(ids);
    if (set.size() < ids.size()) return jsonReply({{"code", 0}});
    return jsonReply({{"code", 1}, {"data", set}});
}

/// A set's id counts the questions published so far, and a player is sent only those past the id they hold. The game
/// asks again every ten minutes and takes any newer set whole, so anything else would bring questions back.
Reply QuizDesk::realtime(const Request& request) {
    secret.requireSubject(request, request.text("id"));
    const int received = std::max(0, request.number("id") - kNoRealtimeSet);
    const auto& pool = bank(request.text("language")).realtime();
    if (received >= std::ssize(pool)) return {};
    const json set{{"id", kNoRealtimeSet + pool.size()}, {"data", std::vector(pool.begin() + received, pool.end())}};
    return {.body = secret.encipher(set.dump())};
}

Reply QuizDesk::rivalName(const Request& request) {
    if (names.empty()) {
        Chance chance(seed);
        const json lists = resources.json("server/names.json");
        for (const auto& [kind, list] : lists.items()) names[kind] = Deck<std::string>(list, chance);
    }
    const std::string gender = request.text("gender");
    return {.body = names.at(gender == "1" ? "male" : gender == "0" ? "female" : "either").deal()};
}

QuestionBank& QuizDesk::bank(const std::string& source) {
    require(QuestionBank::isSource(source), Status::notFound);
    return banks.try_emplace(source, resources, source, Chance(seed)).first->second;
}

} // namespace vemdrel::server
