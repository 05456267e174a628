#include "src/match/_GM.hpp"
#include "tests/drive/driver.hpp"

namespace vemdrel {

namespace {

bool isAnswered(const Game& game, int round) {
    return getRoundAction(game.ha, round, static_cast<int>(game.quizSet.size())).has_value();
}

/// The question on screen, while the player has not answered it.
const Quiz* openQuestion() {
    if (!_GM || !_GM->game || Driver::top() != "room" || Driver::locks() > 0) return nullptr;
    return _GM->getQuiz() && !isAnswered(*_GM->game, _GM->game->roundNow) ? _GM->getQuiz() : nullptr;
}

} // namespace

/// Like an eager player, it taps the option from the moment it shows until the match has taken the answer.
void Driver::answer(Answer which) {
    const double deadline = engine->now() + TestPhone::kPatience;
    while (engine->now() < deadline) {
        std::vector<VisibleText> targets;
        waitFor("a question to answer", [&] {
            const Quiz* quiz = openQuestion();
            if (!quiz) return false;
            const std::string& option = quiz->o.at(which == Answer::right ? quiz->a - 1 : quiz->a % 4);
            targets = visibleTexts(engine->screen.root(), [&](const std::string& shown) { return shown == option; });
            return !targets.empty();
        });

        const auto game = _GM->game;
        const int round = game->roundNow;
        // A score or the countdown may read the same as the option.
        for (const VisibleText& target : targets) {
            tapAt(target.point.x, target.point.y);
            if (isAnswered(*game, round)) return;
        }
        if (engine->isSuspended()) break;
    }
    throw DriveError("gave up waiting for the answer buttons to open");
}

} // namespace vemdrel
