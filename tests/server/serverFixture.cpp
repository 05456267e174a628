/*
 * Acts as the game's side of the conversation: it signs tokens with a separate JWT library, sends
 * requests over loopback and reduces each reply to a status and a body. The calls that find
 * quizzes, back up and restore sign for the right subject and go through post. All of them need a
 * running server, since the port is read from its address.
 */
#include "serverFixture.hpp"

#include "engine/engine.hpp"

#include <fmt/format.h>
#include <httplib.h>
#include <jwt/jwt.hpp>

namespace vemdrel::server {
namespace {

Answer answerOf(const httplib::Result& result) { return result ? Answer{result->status, result->body} : Answer{}; }

} // namespace

std::string tokenFor(const std::string& subject, const std::string& secret, const std::string& algorithm) {
    jwt::jwt_object token{jwt::params::algorithm(algorithm), jwt::params::secret(secret)};
    token.add_claim("t", 1).add_claim("_id", subject);
    return token.signature();
}

void ServerTest::restart() {
    options.resourceDirectory = Engine::findResources();
    // Emplacing destroys the old server before it builds the new one, so both can use the same
    // port and data directory.
    server.emplace(options);
}

// Takes the digits after the last colon: an address ending in ":8123" gives 8123.
int ServerTest::port() const { return std::stoi(server->address().substr(server->address().rfind(':') + 1)); }

Answer ServerTest::get(const std::string& path) const {
    return answerOf(httplib::Client("127.0.0.1", port()).Get("/" + path));
}

Answer ServerTest::post(const std::string& path, const Fields& fields) const {
    return answerOf(httplib::Client("127.0.0.1", port()).Post("/" + path, fields));
}

Answer ServerTest::send(const std::string& path, const std::string& body, const std::string& type) const {
    return answerOf(httplib::Client("127.0.0.1", port()).Post("/" + path, body, type));
}

Answer ServerTest::find(const std::string& source, const std::vector<std::string>& ids) const {
    // The number of ids serves as both the round and the token's subject.
    const std::string count = std::to_string(ids.size());
    return post(
        "quiz/find.php",
        {{"src", source}, {"round", count}, {"auth", tokenFor(count)}, {"id", fmt::to_string(fmt::join(ids, ","))}});
}

Answer ServerTest::backup(const std::string& cloudId, const std::string& record) const {
    // The record goes in as raw text, so that tests can send broken JSON. Doubled braces are fmt's
    // escape for single ones.
    return post("sync/backup.php", {{"auth", tokenFor(cloudId)},
                                    {"data", fmt::format(R"({{"_id": "{}", "data": {}}})", cloudId, record)}});
}

json ServerTest::restore(const std::string& cloudId) const {
    // A reply without "data" gives null, which is how a test sees that nothing is stored.
    return post("sync/restore.php", {{"auth", tokenFor(cloudId)}}).parsed().value("data", json());
}

} // namespace vemdrel::server
