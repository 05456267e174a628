// Two checks of the content tables, and the stress test of the question service.
#include "src/dev/test.hpp"

#include "src/data/tables.hpp"
#include "src/dev/httpLog.hpp"
#include "src/match/_QUIZ.hpp"

namespace vemdrel {
namespace {

// Orders a set for stage 1 and passes when it holds exactly `count` questions. No set and a wrong
// number raise different alerts, and both log the last HTTP event.
bool fetchesQuestions(int count) {
    const auto set = _QUIZ->getQuizSet(QuizSupply::Order{.rounds = count, .levels = {1}, .userLv = 1, .stageID = 1});
    if (set && std::ssize(*set) == count) {
        printMemUsage();
        return true;
    }
    alert(set ? "count ERROR" : "request ERROR");
    logLastHttpEvent();
    return false;
}

void stressQuestionService() {
    // Up to 2000 orders, four and five questions by turns. `||` skips the order for five when the
    // one for four fails, and the first failure ends the run.
    for (int round = 1; round <= 1000; ++round) {
        printLine("{}", round);
        if (!fetchesQuestions(4) || !fetchesQuestions(5)) return;
    }
}

} // namespace

void TestBench::testQuizCounter() {
    if (!stressTest.isActive()) stressTest = _SYNC(stressQuestionService);
}

bool TestBench::testBoss() {
    printLine("[testBoss] start...");
    bool isSound = true;
    for (const Stage& stage : _STAGE->data) {
        if (!stage.bossID) continue;
        const int bossID = *stage.bossID;
        const auto complain = [&](const char* field) {
            printLine("BOSS time {} error:{}", field, bossID);
            isSound = false;
        };
        const Robot& ai = _BOSS->data.at(bossID).ai;
        // The boss's slowest answer has to fall inside the stage's time: with a slow of 10, a time
        // of 10 is refused and 11 passes.
        if (stage.time <= ai.slow) complain("slow");
        if (ai.fast < 0) complain("fast");
        if (ai.fast >= ai.slow) complain("fast, slow");
    }
    printLine("[testBoss] {}", isSound ? "success" : "failed");
    return isSound;
}

void TestBench::testBlacklist() {
    const std::string sample = "你他媽的";
    const auto word = _BLACKLIST->findIn(sample);
    if (!word) return;
    // `find` counts bytes. In UTF-8 these characters take three each, so a word at the second one
    // prints 4.
    echo("{}", sample.find(*word) + 1);
    vemdrel::alert(sample + "->" + *word);
}

} // namespace vemdrel
