/*
 * Checks what a player sends, keeps it in the store and replies from there. Backup and restore
 * work under the id that cloudIdOf takes from the secret's subject, while update and friends have
 * the secret check the fbid in the request. Checks come before the write, so a refused request
 * leaves the store as it was. New codes come from drawCode and are drawn again until the store
 * accepts one.
 */
#include "server/playerDesk.hpp"

#include "server/graph.hpp"
#include "server/secret.hpp"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace vemdrel::server {
namespace {

using nlohmann::json;

constexpr std::size_t kLongestId = 64;
constexpr std::size_t kLongestName = 256;
constexpr std::size_t kLongestLogField = 2048;
constexpr std::size_t kMostFriends = 1000;
constexpr double kGiftLifeSeconds = 30 * 24 * 3600;

bool isId(const std::string& text) { return !text.empty() && text.size() <= kLongestId; }
bool isInternational(const Request& request) { return request.text("international") == "1"; }
// Days are counted in UTC, so a player's next gift comes at midnight UTC.
std::string dateOf(double time) { return fmt::format("{:%Y-%m-%d}", fmt::gmtime(static_cast<std::time_t>(time))); }

} // namespace

// The JSON library finds this through the namespace of Profile when friends passes its vector to
// jsonReply. Inside the unnamed namespace that lookup would miss it.
static void to_json(json& record, const Profile& profile) {
    record = {{"id", profile.id},     {"name", profile.name}, {"lv", profile.lv},
              {"play", profile.play}, {"win", profile.win},   {"bossWin", profile.bossWin}};
}

Reply PlayerDesk::newCode() {
    while (true)
        if (const std::string code = drawCode(8); store.addPlayerCode(code)) return {.body = code};
}

/// Kept as the very text that came, so nothing in the record is rounded, reordered or lost.
Reply PlayerDesk::backup(const Request& request) {
    const std::string cloudId = cloudIdOf(request);
    const std::string text = request.text("data");
    const json backup = json::parse(text, nullptr, false);
    // Text that does not parse becomes a discarded value, for which contains is false, so it is
    // refused here without an exception.
    require(backup.contains("_id") && backup.contains("data") && backup["data"].is_object());
    // The record must name the same player as the request's subject, or one player could overwrite
    // another's backup.
    require(backup["_id"] == cloudId, Status::unauthorized);
    store.saveBackup(cloudId, text);
    return {};
}

Reply PlayerDesk::restore(const Request& request) {
    return {.type = "application/json", .body = store.backup(cloudIdOf(request)).value_or("{}")};
}

Reply PlayerDesk::update(const Request& request) {
    secret.requireSubject(request, request.text("fbid"));
    const Profile profile{.id = request.text("fbid"),
                          .name = request.text(request.text("name").empty() ? "fbname" : "name"),
                          .lv = request.number("lv"),
                          .play = request.number("play"),
                          .win = request.number("win"),
                          .bossWin = request.number("bossWin")};
    require(isId(profile.id) && profile.name.size() <= kLongestName);
    store.saveProfile(profile, isInternational(request));
    return {};
}

Reply PlayerDesk::friends(const Request& request) {
    secret.requireSubject(request, "fb:" + request.text("fbid"));
    const auto ids = request.list("f");
    require(ids.size() <= kMostFriends, Status::tooLarge);
    std::vector<Profile> profiles;
    for (const std::string& id : ids) {
        // A saved profile goes before a made-up one. Ids that neither source knows are left out,
        // so the reply can be shorter than the list.
        auto profile = store.profile(id, isInternational(request));
        if (!profile) profile = graph.friendProfile(id);
        if (profile) profiles.push_back(*profile);
    }
    // Highest lv first; friends of equal lv stay in the order of the request.
    std::ranges::stable_sort(profiles, std::greater(), &Profile::lv);
    return jsonReply(profiles);
}

/// One a day by the server's calendar: the day that the request names is the player's to set.
Reply PlayerDesk::gift(const Request& request) {
    const std::string player = request.text("user");
    require(isId(player));
    // Read once, so that the day checked, the day stored and the expiry agree even around
    // midnight. A gift of 1 March expires on 31 March.
    const double time = now();
    if (store.hasGift(player, dateOf(time))) return jsonReply({{"code", 0}});
    while (true)
        if (const std::string code = drawCode(10); store.addGift(player, dateOf(time), code))
            return jsonReply({{"code", 1}, {"data", {{"code", code}, {"expire", dateOf(time + kGiftLifeSeconds)}}}});
}

Reply PlayerDesk::log(const Request& request, std::initializer_list<const char*> fields) {
    json entry = json::object();
    for (const char* field : fields)
        if (request.fields.contains(field)) entry[field] = request.text(field).substr(0, kLongestLogField);
    require(!entry.empty());
    // The cut at kLongestLogField counts bytes and may split a character; jsonReply replaces the
    // broken bytes where a plain dump would throw.
    store.log(now(), request.path, jsonReply(entry).body);
    return {};
}

std::string PlayerDesk::cloudIdOf(const Request& request) const {
    std::string subject = secret.subjectOf(request);
    require(isId(subject) && (subject.starts_with("fb:") || subject.starts_with("fb_i:")), Status::unauthorized);
    return subject;
}

// Advances chance without a lock, so calls that draw codes must take turns.
std::string PlayerDesk::drawCode(int length) {
    // Codes are read aloud and typed, so nothing in them looks like anything else.
    constexpr std::string_view kLetters = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
    std::string code(length, ' ');
    for (char& letter : code) letter = kLetters[chance.between(0, kLetters.size() - 1)];
    return code;
}

} // namespace vemdrel::server
