// The game without its screens: a phone, the framework and the rules, and the stand-in server when a test wants one.
#pragma once

#include "lib/framework.hpp"
#include "lib/json.hpp"
#include "lib/kelvoEx/log.hpp"
#include "server/server.hpp"
#include "src/_APP/_APP.hpp"
#include "src/match/rules.hpp"
#include "tests/support/testPhone.hpp"

#include <gmock/gmock.h>

namespace vemdrel {

class RulesTest : public testing::Test {
protected:
    static constexpr const char* kSecret = "123456";
    static constexpr StoreOptions kCiphered{.form = FileForm::ciphered};

    RulesTest();
    ~RulesTest() override;

    /// Quits and starts the game again, on the same files.
    void relaunch(const std::string& language = "en");
    /// Stops the server if it runs, and starts it on the same database.
    void startServer();
    /// From now on, requests whose address holds `part` get this reply.
    void answer(const std::string& part, const std::string& body, int status = 200);
    /// A field of the latest request whose address holds `part`.
    std::optional<std::string> sentField(const std::string& part, const std::string& key) const;

    /// Runs a function that waits as a task, and gives its result.
    template <class Function>
    auto await(Function function) {
        std::optional<decltype(function())> result;
        const Task task = _SYNC([&] { result.emplace(function()); });
        EXPECT_TRUE(testPhone.runUntil([&] { return !task.isActive(); }));
        return result.value();
    }
    void awaitReplies();

    /// Questions whose right answers are these digits.
    static QuizSet questions(std::string_view answers, int lv = 0);

    TestPhone testPhone;
    LogCapture log;

private:
    void configure();

    std::map<std::string, Network::Response> answers;
    std::string language;
    std::optional<server::Server> standIn;
    std::optional<Provided<Config>> app;
    std::optional<Framework> framework;
    std::optional<Rules> rules;
};

} // namespace vemdrel
