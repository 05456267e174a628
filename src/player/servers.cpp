/*
 * Sends the player's data to the servers and fetches what they hold. Requests about an account are
 * signed first: backup and restore name the cloud record id in the token, the profile update the
 * bare fbid, and without a token nothing is sent. Uploads return at once and report through
 * callbacks or the log, while the two fetches block the calling task on listen(). The shared
 * player record is only read here, except by ensurePlayerCode, which stores a new code in it.
 */
#include "src/player/servers.hpp"

#include "lib/http.hpp"
#include "lib/kelvoEx/log.hpp"
#include "lib/kelvoEx/numbers.hpp"
#include "lib/kelvoEx/text.hpp"
#include "src/_APP/_APP.hpp"
#include "src/data/storedForm.hpp"

namespace vemdrel {

namespace {

bool hasCloudAccount() { return _USER->login == Login::fb && !_USER->code.empty() && !_USER->fbid.empty(); }

std::optional<std::string> syncToken(const std::string& subject) {
    auto token = generateJWTToken(subject);
    if (!token) echo("ERROR: create sync token failed..the sync secret is empty");
    return token;
}

// Fits a plain action to the HTTP callback type by dropping the event. The action may be empty, as
// both of syncUser's are by default, and calling an empty std::function would throw, hence the
// test.
HttpCallback calling(Action action) {
    return [action = std::move(action)](const HttpEvent&) {
        if (action) action();
    };
}

} // namespace

/// A long id loses its last digits on the way through a double. The copies are stored under the id so written.
std::string cloudRecordId(const std::string& fbid) {
    // Above 2^53 neighbouring ids can fall together: 9007199254740993 becomes 9007199254740992 as
    // a double. An id that does not read as a number is used as it stands. The prefix keeps the
    // copies of the two editions apart.
    const auto number = toNumber(fbid);
    return (_APP->international ? "fb_i:" : "fb:") + (number ? wholeText(*number) : fbid);
}

void postAndForget(const std::string& sender, const std::string& url, const Form& fields) {
    httpRequest({.url = url, .method = "POST", .data = fields, .onComplete = [sender](const HttpEvent& reply) {
                     echo("[{}] {}", sender, reply.isError ? "failed" : "success");
                 }});
}

void syncUser(std::function<void()> onSuccess, std::function<void()> onError) {
    if (!hasCloudAccount()) return;
    const std::string id = cloudRecordId(_USER->fbid);
    const auto auth = syncToken(id);
    // Neither callback runs on this path, so a caller cannot count on hearing from one of them.
    if (!auth) return;

    // The id in the document is the one that the token names. Converting the player runs to_json,
    // so big amounts travel as text and unknown fields go along.
    const Json backup{{"_id", id}, {"data", *_USER}};
    httpRequest({.url = _APP->url.sync + "backup.php",
                 .method = "POST",
                 .data = {{"auth", *auth}, {"language", i18n->getLanguage()}, {"data", dumpJson(backup)}},
                 .onError = calling(std::move(onError)),
                 .onSuccess = calling(std::move(onSuccess))});
}

void updateUserToServer() {
    if (!hasCloudAccount()) return;
    const User& user = *_USER;
    // The bare fbid, without the prefix and rounding of cloudRecordId, so this token and a
    // backup's are not interchangeable.
    const auto auth = syncToken(user.fbid);
    if (!auth) return;

    Form fields{{"auth", *auth},
                {"code", user.code},
                {"language", _APP->language},
                {"login", storedForm(user.login).get<std::string>()},
                {"deviceid", user.deviceid},
                {"fbid", user.fbid},
                {"fbname", user.fbname},
                {"name", user.name},
                {"gem", user.gem},
                {"gold", wholeText(user.gold)},
                {"goldWin", wholeText(user.goldWin)},
                {"version", _APP->version},
                {"international", _APP->international ? "1" : "0"}};
    const std::pair<const char*, int> counters[] = {
        {"lv", user.lv},     {"play", user.play},       {"win", user.win},     {"lose", user.lose},
        {"draw", user.draw}, {"correct", user.correct}, {"wrong", user.wrong}, {"bossWin", user.bossWin}};
    for (const auto& [key, count] : counters) fields.add({key, numberText(count)});
    postAndForget("updateUserToServer", _APP->url.update, fields);
}

void logActionToServer(const std::string& action, double value) {
    // Unlike the two uploads above, this one also reports for guests, and no token goes with it.
    if (action.empty()) return;
    postAndForget("logActionToServer", _APP->url.log + "action.php",
                  {{"language", i18n->getLanguage()},
                   {"code", _USER->code},
                   {"name", getUserName()},
                   {"lv", numberText(_USER->lv)},
                   {"action", action},
                   {"value", value}});
}

CloudReply requestCloudRecord(const std::string& fbid) {
    const auto auth = syncToken(cloudRecordId(fbid));
    if (!auth) return {.isError = true};

    const Form fields{{"auth", *auth}, {"language", i18n->getLanguage()}};
    const HttpEvent reply =
        http->request({.url = _APP->url.sync + "restore.php", .method = "POST", .data = fields}).listen();
    if (reply.isError) return {.isError = true};
    // A blank body is the server's answer for "no copy", which is a success without data and must
    // stay distinct from isError.
    if (trim(reply.response).empty()) return {};

    // A hotspot's login page, taken for "no copy", would have the next backup overwrite the real one.
    const auto json = parseJson(reply.response);
    if (!json) return {.isError = true};
    const Json& record = field(*json, "data");
    // Valid JSON without an object under "data" also counts as no copy. Only a failed request, a
    // missing token or text that does not parse is an error.
    if (!record.is_object()) return {};
    return {.data = StoredUser(dumpJson(record))};
}

std::optional<std::string> requestPlayerCode() {
    const HttpEvent reply = http->request({.url = _APP->url.codeServer}).listen();
    if (reply.isError || reply.response.empty()) return {};
    return reply.response;
}

bool ensurePlayerCode() {
    // A failure leaves the code empty, as it was, so the next call asks again.
    if (_USER->code.empty()) _USER->code = requestPlayerCode().value_or("");
    return !_USER->code.empty();
}

} // namespace vemdrel
