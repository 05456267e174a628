// The match manager: it holds the running match and its result, which the scenes read and change in place.
#pragma once

#include "engine/service.hpp"
#include "src/match/game.hpp"
#include "src/match/robots.hpp"
#include "src/match/scoring.hpp"

#include <memory>

namespace vemdrel {

struct StageOptions {
    std::optional<std::string> imgBg, imgCover;
};

struct LookupOptions {
    std::optional<std::string> title;
    /// Two to four seconds when left out.
    std::optional<double> delay;
};

struct GameOptions {
    Role role = Role::host;
    Mode mode = Mode::robot;
    Stage stage;
    std::optional<Robot> rivalAI, userAI;
    std::optional<Lookup> lookup;
    std::optional<Boss> boss;
    bool isKeepNormalColor = false;
    QuizSet quizSet;
    int roundNow = 0;
    std::optional<std::string> ha, hs, ga, gs;
};

/// Unless it says otherwise, an operation needs a match record.
class GameManager {
public:
    GameManager() { reset(); }

    /// Null between matches. A task that waits should hold its own copy of the handle: a reset may come meanwhile.
    std::shared_ptr<Game> game;
    GameResult result;
    /// What `detectNonFinishedGame` last read, if it was a match.
    std::shared_ptr<Game> logData;

    /// The tables' own rows, or null. Without an id, the boss of the match if there is one.
    const Stage* getStage(int id) const;
    const Boss* getBoss(std::optional<int> id = {}) const;
    /// A copy of the stage, or of any stage when the id names none.
    Stage createStage(int id, const StageOptions& options = {}) const;
    Lookup createLookup(const LookupOptions& options = {}) const;

    /// Drops the match record and zeroes the result.
    void reset();
    /// A new match record. It holds copies: what a match does to its stage or rival never reaches the tables.
    void initGame(GameOptions options);
    /// Stores what is given, and refreshes what the screens show of the rival.
    void setOnlineInfo(std::optional<QuizSet> quizSet = {}, std::optional<Robot> rivalAI = {},
                       std::optional<Robot> userAI = {});
    /// Scripts the robots and writes the log. From here on a match that is never settled counts as lost.
    void startPlay();

    /// Null without a match, or before its questions have come.
    const QuizSet* getQuizSet() const;
    /// Of the round on screen unless given. Null when there is no such question.
    const Quiz* getQuiz(std::optional<int> round = {}) const;
    /// False without a match.
    bool isBossBattle() const;
    /// Of the whole match unless given.
    int getTotalScore(Side side, std::optional<int> lastRound = {}) const;
    /// The height of a full score bar.
    int getMaxScore(std::optional<int> rounds = {}) const;

    /// Works out `result`. An interrupted match, one found unfinished in the log, is lost and teaches nothing.
    const GameResult& getGameResult(bool isInterrupted = false);
    /// Applies `result` to the player, once a match, then saves and syncs. Returns the levels gained.
    int finishGame();

    void saveLog();
    void discardLog();
    /// True when "game_log.es" holds a match that was never settled. To settle it, make `logData` the `game`.
    bool detectNonFinishedGame();
    /// `time` is by the engine's clock, now unless given. Does nothing without a match.
    void addChatLog(int phrase, std::optional<double> time = {});
};

inline constinit Service<GameManager> _GM;

/// Writes "game_log.es", which the network layer with a match of its own uses too.
void replaceMatchLog(const Json& log);

/// Reports the current match to the log server, without waiting.
void logPlayToServer();

} // namespace vemdrel
