// The endpoints that supply a match: its questions and the rival's name.
#pragma once

#include "server/message.hpp"
#include "server/questionBank.hpp"

namespace vemdrel::server {

class SyncSecret;

class QuizDesk {
public:
    QuizDesk(const Resources& resources, const SyncSecret& secret, std::uint32_t seed)
        : resources(resources), secret(secret), seed(seed) {}

    /// The path is what follows "quiz/language/".
    Reply jar(const std::string& path);
    Reply find(const Request& request);
    Reply realtime(const Request& request);
    Reply rivalName(const Request& request);

private:
    /// Read when it is first asked for, which keeps the server's start short.
    QuestionBank& bank(const std::string& source);

    const Resources& resources;
    const SyncSecret& secret;
    std::uint32_t seed;
    std::map<std::string, QuestionBank> banks;
    std::map<std::string, Deck<std::string>> names;
};

} // namespace vemdrel::server
