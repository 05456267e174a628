// Sound requests to every endpoint, damaged field by field or byte by byte.
#include "serverFixture.hpp"

#include "tests/support/soak.hpp"
#include "tests/support/vandal.hpp"

#include <fmt/core.h>
#include <httplib.h>

#include <poll.h>

namespace vemdrel::server {
namespace {

struct Sample {
    std::string method, path;
    Fields fields;
};

std::vector<Sample> samples() {
    const Fields profile{{"auth", tokenFor("7")}, {"fbid", "7"}, {"name", "Eve"},  {"lv", "9"},
                         {"play", "1"},           {"win", "1"},  {"bossWin", "0"}, {"international", "1"}};
    return {
        {"GET", "quiz/language/en/jar-en.json"},
        {"POST", "quiz/find.php", {{"auth", tokenFor("3")}, {"src", "en"}, {"round", "3"}, {"id", "lv1,1001,lv4"}}},
        {"POST", "realtime/", {{"auth", tokenFor("1000")}, {"language", "th"}, {"id", "1000"}}},
        {"POST", "name/", {{"gender", "1"}}},
        {"GET", "code/"},
        {"POST", "sync/backup.php", {{"auth", tokenFor("fb:7")}, {"data", R"({"_id": "fb:7", "data": {"lv": 2}})"}}},
        {"POST", "sync/restore.php", {{"auth", tokenFor("fb:7")}}},
        {"POST", "update/", profile},
        {"POST", "friends/", {{"auth", tokenFor("fb:7")}, {"fbid", "7"}, {"f[]", "7"}, {"f[]", "1000000001"}}},
        {"GET", "gift/varmu.php", {{"user", "G1"}}},
        {"POST", "log/action.php", {{"code", "G1"}, {"action", "win"}, {"value", "1"}}},
        {"POST", "log/play.php", {{"code", "G1"}, {"result", R"({"scoreUser": 1})"}}},
        {"POST", "log/error.php", {{"uid", "G1"}, {"msg", "oops"}}},
        {"POST", "campaign/redeem_1.php", {{"code", "G1"}, {"gold", "888"}}},
        {"GET", "static/help/en/rule.html"},
        {"GET", "static/quiz/language/en/logo/kavo.png"},
        {"GET", "graph/v2.8/me", {{"access_token", kAccessToken}, {"fields", "id,name"}}},
        {"GET", "graph/v2.8/me/friends", {{"access_token", kAccessToken}, {"limit", "5"}}},
        {"GET", "graph/v2.8/me/permissions", {{"access_token", kAccessToken}}},
        {"GET", "graph/1000000001/picture", {{"width", "100"}}},
    };
}

std::string hostileHeader(Vandal& vandal) {
    constexpr std::array kStarts{"Range: bytes=",
                                 "Range: bytes=0-",
                                 "Range: bytes=-",
                                 "Range: bytes=9-9,",
                                 "Content-Length: ",
                                 "Content-Encoding: gzip",
                                 "Accept-Encoding: ",
                                 "Expect: 100-continue",
                                 "Transfer-Encoding: chunked",
                                 "Content-Type: multipart/form-data; boundary="};
    const char* start = vandal.pick(kStarts);
    return start + (vandal.roll(3) == 0 ? "" : vandal.hostileText().substr(0, 8000)) + "\r\n";
}

std::string damagedRequest(Sample sample, Vandal& vandal) {
    const std::size_t choice = vandal.roll(6);
    if (choice == 0) sample.path = vandal.damageBytes(sample.path).substr(0, 8000);
    for (auto& [name, value] : sample.fields)
        if (choice > 2 && vandal.roll(3) == 0) value = vandal.damage(value);
    // Whoever knows the secret gets past the token with any subject.
    for (const char* subject : {"round", "id", "fbid"})
        if (choice == 5 && sample.fields.contains(subject) && sample.fields.contains("auth")) {
            const std::string text =
                json(sample.fields.find(subject)->second).dump(-1, ' ', true, json::error_handler_t::ignore);
            sample.fields.find("auth")->second = tokenFor(json::parse(text));
            break;
        }

    const std::string form = httplib::detail::params_to_query_str(sample.fields);
    const bool isPost = sample.method == "POST";
    const std::string request = fmt::format("{} /{}?{} HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", sample.method,
                                            sample.path, isPost ? "" : form, choice == 1 ? hostileHeader(vandal) : "",
                                            isPost ? form.size() : 0, isPost ? form : "");
    return choice == 2 ? vandal.damageBytes(request) : request;
}

class HostileRequests : public ServerTest {
protected:
    /// All that the server says before it hangs up.
    std::string exchange(const std::string& request) const {
        const int line = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const timeval patience{.tv_sec = 60};
        setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_EQ(connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::send(line, request.data(), request.size(), MSG_NOSIGNAL);
        // A request that was cut short would be waited for, but the server answers nobody who has already hung up.
        if (pollfd watch{line, POLLIN}; poll(&watch, 1, 100) == 0) shutdown(line, SHUT_WR);

        std::string reply;
        std::array<char, 16384> buffer{};
        for (ssize_t count = 0; (count = read(line, buffer.data(), buffer.size())) > 0;)
            reply.append(buffer.data(), count);
        close(line);
        return reply;
    }
};

TEST_F(HostileRequests, NoneFailsTheServerOrTouchesAnotherPlayersBackup) {
    ASSERT_EQ(backup("fb:8", R"({"gold": "500"})").status, 200);
    const auto sound = samples();
    std::map<std::string, int> statuses;
    for (const std::uint32_t seed : soakSeeds(1000)) {
        Vandal vandal(seed);
        const std::string reply = exchange(damagedRequest(vandal.pick(sound), vandal));
        ++statuses[reply.substr(0, 12)];
        ASSERT_THAT(reply, testing::Not(testing::StartsWith("HTTP/1.1 5"))) << "seed " << seed;
    }
    for (const auto& [status, count] : statuses) fmt::print("{} times \"{}\"\n", count, status);
    EXPECT_EQ(restore("fb:8"), (json{{"gold", "500"}}));
}

} // namespace
} // namespace vemdrel::server
