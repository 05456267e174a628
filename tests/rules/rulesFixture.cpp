#include "rulesFixture.hpp"

#include "lib/kelvoEx/text.hpp"

#include <algorithm>

namespace vemdrel {

RulesTest::RulesTest() {
    testPhone.network.intercept = [this](const Network::Request& request) -> std::optional<Network::Response> {
        for (const auto& [part, response] : answers)
            if (request.url.find(part) != std::string::npos) return response;
        if (standIn) return {};
        return Network::Response{.status = 404};
    };
    relaunch();
}

RulesTest::~RulesTest() {
    framework->shutDown();
    EXPECT_THAT(testPhone.errors, testing::IsEmpty());
}

void RulesTest::relaunch(const std::string& chosen) {
    if (framework) framework->shutDown();
    rules.reset();
    framework.reset();
    language = chosen;
    configure();
    framework.emplace(FrameworkSettings{.language = language, .syncSecret = kSecret, .seed = 1, .isSilent = true});
    rules.emplace();
}

void RulesTest::configure() {
    const std::string host = standIn ? standIn->address() : "http://vemdrel.invalid/";
    const Json hosts{{"api", host}, {"static", host + "static/"}};
    app.emplace(_APP, buildConfig({{"language", language}, {"syncSecret", kSecret}, {"hosts", hosts}}));
}

void RulesTest::startServer() {
    standIn.emplace(server::Server::Options{.dataDirectory = testPhone.dataDirectory + "/server",
                                            .resourceDirectory = engine->resourceDirectory,
                                            .syncSecret = kSecret,
                                            .seed = 1,
                                            .now = [] { return kTestDate; }});
    configure();
}

void RulesTest::answer(const std::string& part, const std::string& body, int status) {
    answers[part] = {.status = status, .body = body};
}

std::optional<std::string> RulesTest::sentField(const std::string& part, const std::string& key) const {
    const auto& sent = testPhone.network.sent;
    const auto latest = std::find_if(sent.rbegin(), sent.rend(), [&](const Network::Request& request) {
        return request.url.find(part) != std::string::npos;
    });
    if (latest == sent.rend()) return {};
    for (const std::string& pair : split(latest->body, '&'))
        if (pair.starts_with(key + "=")) return urldecode(pair.substr(key.size() + 1));
    return {};
}

void RulesTest::awaitReplies() {
    testPhone.run(50);
    EXPECT_TRUE(testPhone.runUntil([this] { return testPhone.network.isIdle(); }));
}

QuizSet RulesTest::questions(std::string_view answers, int lv) {
    QuizSet set;
    for (const char a : answers)
        set.push_back({.c2 = "Art", .q = "?", .o = {"A", "B", "C", "D"}, .a = a - '0', .lv = lv});
    return set;
}

} // namespace vemdrel
