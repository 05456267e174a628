/*
 * Builds the match record and answers questions about it. `initGame` drops the old record, fills a
 * new one and passes the questions and robots to `setOnlineInfo`, which can be called again when
 * more of them arrive. `startPlay` comes after that, since it scripts the robots from the
 * questions held. `getBoss`, `getQuizSet`, `getQuiz` and `isBossBattle` cope with having no match;
 * the scores and the steps of play read `game` unchecked.
 */
#include "src/match/_GM.hpp"

#include "lib/i18n.hpp"
#include "lib/kelvoEx/numbers.hpp"

namespace vemdrel {

const Stage* GameManager::getStage(int id) const { return _STAGE->data.find(id); }

const Boss* GameManager::getBoss(std::optional<int> id) const {
    // This pointer leads into the match record itself, so it must not be kept beyond the record's
    // life.
    if (!id) return game && game->boss ? &*game->boss : nullptr;
    const auto found = _BOSS->data.find(*id);
    return found == _BOSS->data.end() ? nullptr : &found->second;
}

Stage GameManager::createStage(int id, const StageOptions& options) const {
    Stage stage = getStage(id) ? *getStage(id) : pick(_STAGE->data);
    stage.imgBg = options.imgBg.value_or(stage.imgBg);
    stage.imgCover = options.imgCover.value_or(stage.imgCover);
    return stage;
}

Lookup GameManager::createLookup(const LookupOptions& options) const {
    // The default is 2000, 3000 or 4000. A given delay of 0 is kept, since the test is for
    // presence and not for value.
    return {.title = options.title, .delay = options.delay ? *options.delay : dice(2, 4) * 1000};
}

void GameManager::reset() {
    game = nullptr;
    // The other fields go back to their defaults. The title begins as a draw until a result is
    // worked out.
    result = {.gamrResultTitle = _("平手")};
}

void GameManager::initGame(GameOptions options) {
    reset();
    // Blank scripts of this stage's length, used for whichever of the four strings the options
    // leave out.
    const std::string noActions = blankActions(options.stage.round), noBonuses = blankBonuses(options.stage.round);
    game = std::make_shared<Game>(Game{.boss = std::move(options.boss),
                                       .role = options.role,
                                       .mode = options.mode,
                                       .stage = options.stage,
                                       .stageID = options.stage.id,
                                       .roundNow = options.roundNow,
                                       .lookup = options.lookup ? *options.lookup : createLookup(),
                                       .isKeepNormalColor = options.isKeepNormalColor,
                                       .ha = options.ha.value_or(noActions),
                                       .ga = options.ga.value_or(noActions),
                                       .hs = options.hs.value_or(noBonuses),
                                       .gs = options.gs.value_or(noBonuses)});
    // Comes last because it writes into the new record. A rival who is a boss replaces the lookup
    // set above, even one given in the options.
    setOnlineInfo(std::move(options.quizSet), std::move(options.rivalAI), std::move(options.userAI));
}

void GameManager::setOnlineInfo(std::optional<QuizSet> quizSet, std::optional<Robot> rivalAI,
                                std::optional<Robot> userAI) {
    // What is left out stays as it was, so a later call can bring the questions alone and keep
    // both robots.
    if (quizSet) game->quizSet = std::move(*quizSet);
    if (rivalAI) game->rivalAI = std::move(rivalAI);
    if (userAI) game->userAI = std::move(userAI);
    if (!game->rivalAI) return;

    const Robot& rival = *game->rivalAI;
    game->rivalName = rival.name;
    game->rivalPicPath = rival.picPath;
    game->rivalPicDir = rival.picDir;
    game->rivalCoverPath = rival.coverPath;
    game->rivalCoverDir = rival.coverDir;
    game->rivalGender = rival.gender;
    if (rival.bossID) game->lookup = {.title = _("挑戰關主"), .delay = 2000};
}

void GameManager::startPlay() {
    const auto script = [this](const std::optional<Robot>& robot, std::string& actions, std::string& bonuses) {
        // A side without a robot, or a match without questions, keeps the actions and bonuses it
        // already has.
        if (!robot || game->quizSet.empty()) return;
        RobotScript scripted = setupRobotAction(game->quizSet, game->stage, *robot);
        actions = std::move(scripted.actions);
        bonuses = std::move(scripted.bonuses);
    };
    script(game->userAI, game->ha, game->hs);
    script(game->rivalAI, game->ga, game->gs);
    // Overrides the mode and role given to `initGame`.
    game->mode = Mode::robot;
    game->role = Role::host;
    game->roomStatus = RoomStatus::play;
    // Round 0 is before the first question: `getQuiz` gives null until the round is raised to 1.
    game->roundNow = 0;
    // Saved last, so that the log holds the scripts and the state of play set above.
    saveLog();
}

const QuizSet* GameManager::getQuizSet() const { return game && !game->quizSet.empty() ? &game->quizSet : nullptr; }

const Quiz* GameManager::getQuiz(std::optional<int> round) const {
    if (!game) return nullptr;
    const int number = round.value_or(game->roundNow);
    // Rounds count from 1 and the list from 0: with five questions, round 5 reads index 4, while 0
    // and 6 give null. The pointer is good until the set is replaced or the record goes.
    return number >= 1 && number <= std::ssize(game->quizSet) ? &game->quizSet[number - 1] : nullptr;
}

bool GameManager::isBossBattle() const { return game && game->rivalAI && game->boss; }

int GameManager::getTotalScore(Side side, std::optional<int> lastRound) const {
    const Stage& stage = game->stage;
    const bool isUser = side == Side::user;
    // `lastRound` limits how far the score is counted, while the stage's full number of rounds is
    // passed on beside it.
    return getScore(isUser ? game->ha : game->ga, isUser ? game->hs : game->gs, lastRound.value_or(stage.round),
                    stage.round, stage.time, game->quizSet);
}

int GameManager::getMaxScore(std::optional<int> rounds) const {
    // One round's score more than the number of rounds: five rounds give 6 * `kRoundScore`.
    return ((rounds ? *rounds : game->stage.round) + 1) * kRoundScore;
}

} // namespace vemdrel
