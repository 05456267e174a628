// The scoring check: a scripted match for every stage, score bonus and way of answering.
#include "src/dev/releaseCheck.hpp"

#include "src/match/_GM.hpp"
#include "src/match/_QUIZ.hpp"

#include <cmath>

namespace vemdrel {
namespace {

using enum Simulation;
using Failure = std::optional<std::string>;

constexpr int kHighestPercent = 50;

/// Its figures borrow nothing from the scoring rules, not even a constant: they are what those are held against.
struct ScoringCase {
    Stage stage;
    int percent;
    Simulation mode;

    double bonus() const { return percent / 100.0; }

    /// Nothing when the clock runs out.
    std::optional<int> seconds() const {
        switch (mode) {
        case allCorrect: return 0;
        // Rounds a half up: a stage of 9 seconds gives 5, and one of 10 also gives 5.
        case halfTime: return static_cast<int>(std::floor(stage.time / 2.0 + 0.5));
        case allLastSecond: return stage.time - 1;
        default: return {};
        }
    }

    // The bonus is rounded up before the last round doubles it. With 10 seconds, an answer at
    // second 9 and 12 percent, the base is 20, 22.4 becomes 23, and the last round gives 46;
    // doubling first would give 45. A timeout counts as the full time and gives 0. An instant
    // answer takes 200 as it is, since an error in dividing and multiplying back could be rounded
    // up to 201.
    int expectedScore(int round) const {
        const double base =
            mode == allCorrect ? 200 : 200.0 / stage.time * (stage.time - seconds().value_or(stage.time));
        return static_cast<int>(std::ceil((bonus() * 100 + 100) / 100 * base)) * (round == stage.round ? 2 : 1);
    }

    RobotScript scriptFor(const QuizSet& set) const {
        const Robot robot = createAI({.stageID = stage.id, .name = "xxx", .scorePlus = bonus(), .simulation = mode});
        return setupRobotAction(set, stage, robot);
    }
};

// Both sides get a script from the same trial and questions, so their final scores must be equal.
// False means that no question set was to be had.
bool setUpMatch(const ScoringCase& trial) {
    const Stage& stage = trial.stage;
    const Robot rival = createAI({.stageID = stage.id});
    const auto set = _QUIZ->getQuizSet(QuizSupply::Order{
        .src = "zh_tw", .rounds = stage.round, .levels = stage.quizlv, .userLv = dice(1, 20), .stageID = stage.id});
    if (!set) return false;

    const RobotScript host = trial.scriptFor(*set);
    const RobotScript guest = trial.scriptFor(*set);
    _GM->initGame({.stage = stage,
                   .rivalAI = rival,
                   .quizSet = *set,
                   .ha = host.actions,
                   .hs = host.bonuses,
                   .ga = guest.actions,
                   .gs = guest.bonuses});
    return true;
}

Failure playCase(const ScoringCase& trial) {
    if (!setUpMatch(trial)) {
        printLine("plus:{} getQuizSet FAILED", trial.percent);
        return "getQuizSet FAILED";
    }
    Game& game = *_GM->game;
    const int rounds = trial.stage.round;
    int expected = 0;
    // Totals are cumulative: two rounds of instant right answers without a bonus must give 200 and
    // then 600. A round's action and bonus have to be in place before its total is asked for.
    for (int round = 1; round <= rounds; ++round) {
        game.ha = setRoundAction(game.ha, game.quizSet[round - 1].a, trial.seconds(), round, rounds);
        game.hs = setRoundBouns(game.hs, trial.bonus(), round, rounds);
        expected += trial.expectedScore(round);
        if (const int total = _GM->getTotalScore(Side::user, round); total != expected)
            return fmt::format("check scoreRound:{}~={} FAILED", total, expected);
    }

    // The loop rewrote ha and hs only, so the rival's score still rests on the script given to
    // initGame.
    game.roundNow = rounds;
    const GameResult& result = _GM->getGameResult();
    for (const int score : {result.scoreUser, result.scoreRival})
        if (score != expected) return fmt::format("check scoreTotal:{}~={} FAILED", score, expected);
    return {};
}

Failure playEveryCase() {
    for (int id = 1; id <= _STAGE->data.size(); ++id) {
        printLine("stageID:{} {:-<59}", id, "");
        for (int percent = 0; percent <= kHighestPercent; ++percent) {
            printLine("plus:{} {:-<59}", percent, "");
            // The two modes left out have no case in seconds(), which would take them for
            // timeouts. With 51 percentages this makes 204 matches a stage, and the first failure
            // ends them all.
            for (const Simulation mode : {allCorrect, halfTime, allTimeout, allLastSecond})
                if (auto failure = playCase({_GM->createStage(id), percent, mode})) return failure;
        }
    }
    return {};
}

} // namespace

void ReleaseCheck::checkScorePlus() {
    // Added before the task starts, so that the result lands behind its heading.
    report += "檢查 分數加成...";
    scoringCheck = _SYNC(guard([this] {
        conclude(playEveryCase());
        showReport();
    }));
}

} // namespace vemdrel
