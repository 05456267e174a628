#include "src/ui/missingQuestions.hpp"

#include "lib/kelvoEx.hpp"
#include "src/match/_GM.hpp"
#include "src/match/_QUIZ.hpp"
#include "src/player/_USER.hpp"

namespace vemdrel {

bool fetchMissingQuestions(const Action& onFetched) {
    if (_GM->getQuizSet()) return true;
    const auto game = _GM->game;
    if (!game) return false;

    const Stage& stage = game->stage;
    auto questions = _QUIZ->getQuizSet(
        QuizSupply::Order{.rounds = stage.round, .levels = stage.quizlv, .userLv = _USER->lv, .stageID = stage.id});
    // The player may have moved on meanwhile, to a scene that fetched them too or dropped the match.
    if (_GM->game != game) return false;
    if (_GM->getQuizSet()) return true;
    if (!questions) {
        alert(_QUIZ->failureMessage());
        return false;
    }
    _GM->setOnlineInfo(std::move(questions));
    if (onFetched) onFetched();
    return true;
}

void leaveForHome() {
    _WAIT([] { return storyboard->isGotoSceneRunning; });
    unlockScreen(true);
    storyboard->gotoScene("home", SceneEffect::fadeIn, 500);
}

} // namespace vemdrel
