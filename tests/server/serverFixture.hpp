// A running server and a client of it that shares no code with the game or the server.
#pragma once

#include "server/server.hpp"
#include "tests/support/temporaryDirectory.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>

namespace vemdrel::server {

using nlohmann::json;
using Fields = std::multimap<std::string, std::string>;

inline constexpr const char* kSecret = "123456";
inline constexpr const char* kAccessToken = "letMeIn";

// The subject becomes the "_id" claim. The defaults give a token that the fixture's server
// accepts; tests change one argument to spoil it.
std::string tokenFor(const std::string& subject, const std::string& secret = kSecret,
                     const std::string& algorithm = "HS256");

struct Answer {
    // Stays 0 when no HTTP reply came, so it equals no real status.
    int status = 0;
    std::string body;

    // Throws if the body is not JSON, an error page for example.
    json parsed() const { return json::parse(body); }
};

class ServerTest : public testing::Test {
protected:
    // The members below are initialised before this body runs, so the options are complete by
    // then.
    ServerTest() { restart(); }

    void restart();
    Answer get(const std::string& path) const;
    Answer post(const std::string& path, const Fields& fields) const;
    Answer send(const std::string& path, const std::string& body, const std::string& type) const;

    Answer find(const std::string& source, const std::vector<std::string>& ids) const;
    Answer backup(const std::string& cloudId, const std::string& record) const;
    json restore(const std::string& cloudId) const;
    int port() const;

    // Declared before the options, which read its path, and before the server, which is therefore
    // destroyed first.
    TemporaryDirectory directory;
    /// Noon on 14 November 2023.
    std::atomic<double> now = 1'699'963'200;
    // The clock is read through this fixture at each call, so a test can change the time while the
    // server runs; it is atomic because the server may ask from another thread.
    Server::Options options{.dataDirectory = directory.path + "/server",
                            .syncSecret = kSecret,
                            .accessToken = kAccessToken,
                            .seed = 1,
                            .now = [this] { return now.load(); }};
    std::optional<Server> server;
};

} // namespace vemdrel::server
