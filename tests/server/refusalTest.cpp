/*
 * Sends a running server requests that it has to turn down and checks the status, then often what
 * the server still holds or does afterwards. Several tests put a request that succeeds beside the
 * refusals, since a server that refused everything would otherwise pass. The fixture starts a
 * server for each test; the tests that need the server's files or port stop and restart it
 * themselves.
 */
#include "serverFixture.hpp"

#include "platform/desktop/diskFiles.hpp"

#include <arpa/inet.h>
#include <unistd.h>

namespace vemdrel::server {
namespace {

using Refusals = ServerTest;

// Keeps the last dot, so that another signature can be appended: "h.p.s" gives "h.p." here and "s"
// below.
std::string unsignedPart(const std::string& token) { return token.substr(0, token.rfind('.') + 1); }
std::string signatureOf(const std::string& token) { return token.substr(token.rfind('.') + 1); }

const Fields kProfile{{"fbid", "7"}, {"name", "Eve"}, {"lv", "9"}, {"play", "1"}, {"win", "1"}, {"bossWin", "0"}};

// Erases first because a multimap would keep both values: changing lv to 1e99 would otherwise send
// 9 as well.
Fields with(Fields fields, const Fields& changes) {
    for (const auto& [name, value] : changes) fields.erase(name);
    fields.insert(changes.begin(), changes.end());
    return fields;
}

TEST_F(Refusals, EveryGuardedEndpointTakesOnlyATokenSignedForItsOwnSubject) {
    struct Endpoint {
        std::string path, subject;
        Fields fields;
    };
    // The subject differs by endpoint: the round for a quiz, the id for realtime, the cloud id for
    // backups. None is "8", which the last bad token is signed for.
    const std::vector<Endpoint> endpoints{
        {"quiz/find.php", "1", {{"src", "en"}, {"round", "1"}, {"id", "lv1"}}},
        {"realtime/", "1000", {{"language", "en"}, {"id", "1000"}}},
        {"sync/restore.php", "fb:7", {}},
        {"sync/backup.php", "fb:7", {{"data", R"({"_id": "fb:7", "data": {"gold": "0"}})"}}},
        {"friends/", "fb:7", {{"fbid", "7"}}},
        {"update/", "7", kProfile},
    };
    for (const auto& [path, subject, fields] : endpoints) {
        // The swapped token has a genuine header and payload, but its signature was computed over
        // those of fb:8.
        const std::map<std::string, std::string> badTokens{
            {"missing", ""},
            {"rubbish", "\xff\xfe.{[.%%"},
            {"another secret", tokenFor(subject, "654321")},
            {"another algorithm", tokenFor(subject, kSecret, "HS512")},
            {"no algorithm", tokenFor(subject, kSecret, "none")},
            {"signature dropped", unsignedPart(tokenFor(subject))},
            {"payload swapped", unsignedPart(tokenFor(subject)) + signatureOf(tokenFor("fb:8"))},
            {"another subject", tokenFor("8")},
        };
        for (const auto& [fault, token] : badTokens)
            EXPECT_EQ(post(path, with(fields, {{"auth", token}})).status, 401) << path << ": " << fault;
        // The same fields with a good token pass, so the 401s above are due to the token alone.
        EXPECT_EQ(post(path, with(fields, {{"auth", tokenFor(subject)}})).status, 200) << path;
    }
}

TEST_F(Refusals, ARefusedBackupLeavesTheStoredOneAlone) {
    ASSERT_EQ(backup("fb:7", R"({"gold": "500"})").status, 200);

    // The token is valid, but for fb:8, while the data names fb:7.
    const Fields theft{{"auth", tokenFor("fb:8")}, {"data", R"({"_id": "fb:7", "data": {}})"}};
    EXPECT_EQ(post("sync/backup.php", theft).status, 401);
    // The helper pastes the record in as text, so the open quote swallows the closing brace and
    // the whole message is broken.
    EXPECT_EQ(backup("fb:7", R"({"gold": "1)").status, 400);
    EXPECT_EQ(backup("fb:7", "[1, 2]").status, 400);
    // Brackets nested 50,000 deep are well-formed JSON, and a parser that recursed into them could
    // exhaust its stack.
    EXPECT_EQ(backup("fb:7", std::string(50'000, '[') + std::string(50'000, ']')).status, 400);
    EXPECT_EQ(backup("fb:7", json{{"name", std::string(600'000, 'x')}}.dump()).status, 413);

    // The first backup outlives all five refusals, and the theft has stored nothing under fb:8
    // either.
    EXPECT_EQ(restore("fb:7"), (json{{"gold", "500"}}));
    EXPECT_TRUE(restore("fb:8").is_null());
}

TEST_F(Refusals, MalformedRequestsAreTheClientsFault) {
    // Round 2 with a single id. The token is signed for "2", so the request gets past the token
    // check and fails on its content.
    EXPECT_EQ(post("quiz/find.php", {{"src", "en"}, {"round", "2"}, {"id", "lv1"}, {"auth", tokenFor("2")}}).status,
              400);
    EXPECT_EQ(post("quiz/find.php", {{"src", "en"}, {"round", "-1"}, {"auth", tokenFor("-1")}}).status, 400);
    // The helper sets the round to 500 and signs for it, so only the list itself can be at fault.
    EXPECT_EQ(find("en", std::vector<std::string>(500, "lv1")).status, 400);
    EXPECT_EQ(find("../en", {"lv1"}).status, 404);
    EXPECT_EQ(post("update/", with(kProfile, {{"auth", tokenFor("7")}, {"lv", "1e99"}})).status, 400);
    EXPECT_EQ(post("log/action.php", {}).status, 400);
    // The body holds nothing but the closing boundary, hence no part at all.
    EXPECT_EQ(send("log/action.php", "--x--", "multipart/form-data; boundary=x").status, 400);
    EXPECT_EQ(get("gift/varmu.php").status, 400);
    EXPECT_EQ(get("sync/restore.php").status, 404);
    EXPECT_EQ(post(std::string(4000, 'a'), {}).status, 404);
}

TEST_F(Refusals, NoPathLeadsOutOfItsFolder) {
    // Covers a plain and an encoded climb, a folder, a doubled slash that could yield an absolute
    // path, a climb that stays inside static, and a zero byte that would end a C string before
    // ".png".
    for (const char* path : {"static/../names.json", "static/%2e%2e/names.json", "static/help", "static//etc/passwd",
                             "static/quiz/language/en/logo/../level1.json", "static/help/en/rule.html%00.png"})
        EXPECT_EQ(get(path).status, 404) << path;
}

TEST_F(Refusals, ADamagedDatabaseIsSetAsideSoThatNewPlayersStillGetCodes) {
    const std::string path = options.dataDirectory + "/server.db";
    ASSERT_EQ(get("code/").status, 200);
    // Stopped first, so that the server is not using the file while it is read and replaced.
    server.reset();
    const std::string half = readWholeFile(path).value().substr(0, 10'000);
    // The second round finds ".damaged" taken and must move on to ".damaged2" instead of
    // overwriting the first copy.
    for (const auto& [content, suffix] : {std::pair(half, ".damaged"), {std::string(200, '?'), ".damaged2"}}) {
        ASSERT_TRUE(writeWholeFile(path, content));
        restart();
        EXPECT_EQ(get("code/").status, 200);
        EXPECT_EQ(readWholeFile(path + suffix), content);
        server.reset();
    }
}

TEST_F(Refusals, APortInUseIsReportedAndFreedByItsServer) {
    // Pins the port that the running server was given, so that a second server with these options
    // collides with it.
    options.port = port();
    EXPECT_THROW(Server{options}, std::runtime_error);
    ASSERT_EQ(get("code/").status, 200);
    restart();
    EXPECT_EQ(get("code/").status, 200);
}

TEST_F(Refusals, ASilentClientHoldsUpNobodyAndIsHungUpOn) {
    // A bare socket, because an HTTP client would send a request at once.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(get("code/").status, 200);

    server.reset();
    char byte = 0;
    // Zero is an orderly close and -1 a reset; either will do. A connection left open would block
    // here.
    EXPECT_LE(read(silent, &byte, 1), 0);
    close(silent);
}

} // namespace
} // namespace vemdrel::server
