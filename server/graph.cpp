/*
 * Makes up people from a number, 0 for the account and 1 to friendCount for its friends, and
 * answers requests about them. An id is kAccountId plus that number; idOf builds it, personOf
 * takes it apart and checks its range. Graph::answer strips the version, hands "me" paths to
 * aboutMe, which demands the token, and serves the profile or picture behind other ids.
 */
#include "server/graph.hpp"

#include "server/chance.hpp"
#include "server/resources.hpp"
#include "server/secret.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace vemdrel::server {
namespace {

using nlohmann::json;

constexpr int kAccountId = 1'000'000'000;
constexpr std::string_view kVersion = "v2.8/";

struct Person {
    const char* firstName;
    const char* lastName;
    const char* gender;
};

constexpr Person kAccount{"Alex", "Morgan", "male"};
/// In the order of their pictures. A longer list goes round again with other family names.
constexpr std::array<Person, 8> kFriends{{
    {"Ploy", "Srisuk", "female"},
    {"Lucas", "Berg", "male"},
    {"Amara", "Diallo", "female"},
    {"Omar", "Haddad", "male"},
    {"Mei", "Lin", "female"},
    {"Grace", "Okafor", "female"},
    {"Sofia", "Rossi", "female"},
    {"Kenji", "Mori", "male"},
}};

// Needs a person of at least 1, so personAt and pictureOf deal with 0 first. Persons 1 and 9 share
// face 0; person 8 has face 7.
std::size_t faceOf(int person) { return (person - 1) % kFriends.size(); }

Person personAt(int person) {
    if (person == 0) return kAccount;
    Person result = kFriends[faceOf(person)];
    // Each full round shifts the family name by one: person 1 is Ploy Srisuk, person 9 has a shift
    // of 8 / 8 = 1 and becomes Ploy Berg. Full names repeat from person 65 on.
    result.lastName = kFriends[faceOf(person + (person - 1) / kFriends.size())].lastName;
    return result;
}

std::string idOf(int person) { return std::to_string(kAccountId + person); }
std::string nameOf(int person) { return fmt::format("{} {}", personAt(person).firstName, personAt(person).lastName); }

std::string pictureOf(int person) {
    return person == 0 ? "server/friends/me.jpg" : fmt::format("server/friends/{}.jpg", faceOf(person) + 1);
}

json publicProfile(int person) {
    const auto [firstName, lastName, gender] = personAt(person);
    return {{"id", idOf(person)},    {"name", nameOf(person)}, {"first_name", firstName},
            {"last_name", lastName}, {"gender", gender},       {"locale", "en_US"}};
}

json granted(const char* permission) { return {{"permission", permission}, {"status", "granted"}}; }

Reply failure(Status status, const char* message) { return jsonReply({{"error", {{"message", message}}}}, status); }
Reply unknownPath() { return failure(Status::notFound, "Unknown path."); }

} // namespace

Reply Graph::answer(const Request& request, std::string path) const {
    if (path.starts_with(kVersion)) path.erase(0, kVersion.size());
    const std::string node = path.substr(0, path.find('/'));
    if (node == "me") return aboutMe(request, path);

    // Names and pictures are public: the game asks for them without a token.
    const auto person = personOf(node);
    if (!person || request.method != "GET") return unknownPath();
    if (path == node) return jsonReply(publicProfile(*person));
    return path == node + "/picture" ? resources.file(pictureOf(*person)) : unknownPath();
}

std::optional<Profile> Graph::friendProfile(const std::string& id) const {
    const int person = personOf(id).value_or(0);
    // An unknown id and the account itself both end up as 0 here, and neither gets statistics.
    if (person == 0) return std::nullopt;
    // Seeded with the person, so a friend keeps the same figures from call to call; another order
    // of draws would change them.
    Chance chance(person);
    const int lv = chance.between(2, 32);
    // At lv 10 this gives 50 plus 4 to 30 games. Wins are at most 76 percent of those, rounded
    // down, so win stays below play.
    const int play = lv * lv / 2 + chance.between(4, 30);
    const int win = play * chance.between(42, 76) / 100;
    return Profile{.id = id, .name = nameOf(person), .lv = lv, .play = play, .win = win, .bossWin = lv / 3};
}

std::optional<int> Graph::personOf(const std::string& id) const {
    const int person = wholeNumber(id).value_or(0) - kAccountId;
    if (person < 0 || person > friendCount) return std::nullopt;
    return person;
}

Reply Graph::aboutMe(const Request& request, const std::string& path) const {
    // An absent token reads as empty text, so an empty accessToken has to refuse everyone before
    // the comparison.
    if (accessToken.empty() || !isSameSecret(request.text("access_token"), accessToken))
        return failure(Status::unauthorized, "Invalid access token.");

    // A log-in grants everything again without coming here, so a revoked permission is not remembered.
    if (request.method == "DELETE" && path.starts_with("me/permissions/")) return jsonReply({{"success", true}});
    if (request.method != "GET") return unknownPath();
    if (path == "me") return jsonReply(publicProfile(0));
    if (path == "me/friends") return friendList(request);
    if (path == "me/permissions") return jsonReply({{"data", {granted("public_profile"), granted("user_friends")}}});
    return unknownPath();
}

Reply Graph::friendList(const Request& request) const {
    // A limit that is absent or no whole number means all friends, a larger one is cut to
    // friendCount, and 0 gives an empty list.
    const int count = std::min(friendCount, wholeNumber(request.text("limit")).value_or(friendCount));
    json friends = json::array();
    for (int person = 1; person <= count; ++person) friends.push_back({{"id", idOf(person)}, {"name", nameOf(person)}});
    return jsonReply({{"data", friends}});
}

} // namespace vemdrel::server
