// The copy of the running match that outlives a crash, and the report of a match to the log server.
#include "lib/kelvoEx/log.hpp"
#include "engine/engine.hpp"
#include "lib/fileSystem.hpp"
#include "lib/http.hpp"
#include "lib/kelvoEx/numbers.hpp"
#include "lib/kelvoEx/storage.hpp"
#include "src/_APP/_APP.hpp"
#include "src/data/campaign.hpp"
#include "src/data/storedForm.hpp"
#include "src/match/_GM.hpp"
#include "src/player/servers.hpp"

#include <fmt/format.h>

namespace vemdrel {

namespace {

// Written by `replaceMatchLog`, read by `detectNonFinishedGame` and deleted by `discardLog`; all
// three must go through `kLogStore` to reach the same file in the same form.
constexpr const char* kLogFile = "game_log.es";
constexpr StoreOptions kLogStore{.form = FileForm::ciphered};
// A log with any other number is ignored at the next start, so raise it when a stored field
// changes its meaning.
constexpr int kFormatVersion = 2;
// An entry is normally five characters, so this holds 100 phrases.
constexpr std::size_t kLongestChatLog = 500;

/// Zero for a stage that the game does not have.
double listedBet(const Stage& stage) {
    // Campaign stages are looked up by `campaign` first; the stage table is asked only when no
    // entry matches.
    for (const CampaignEntry& entry : _CAMPAIGN->data)
        if (entry.stage.campaign == stage.campaign) return entry.stage.bet;
    const Stage* listed = _STAGE->data.find(stage.id.value_or(0));
    return listed ? listed->bet : 0;
}

/// Settling takes the player's gold, so nothing that decides the amount may be a guess.
bool isUsable(const Json& log, const Game& game) {
    const Stage& stage = game.stage;
    const Json &quizSet = field(log, "quizSet"), &isFinished = field(log, "isFinished");
    // `ha` holds two characters a round: a match of 5 rounds needs at least 10.
    const bool hasRounds = stage.round > 0 && stage.time > 0 && std::ssize(game.ha) / 2 >= stage.round;
    // A missing bet reads as -1 and fails. A bet above the listed one fails too, and since an
    // unknown stage lists 0, it passes only with no stake.
    const bool hasBet = fieldOr(field(log, "stage"), "bet", -1.0) >= 0 && stage.bet <= listedBet(stage);
    // A null `quizSet` is accepted because the match may have been saved before its questions
    // arrived.
    return game.rivalAI && hasRounds && !game.ga.empty() && hasBet &&
           (quizSet.is_null() || checkQuizSetFormat(quizSet)) && (isFinished.is_null() || isFinished.is_boolean());
}

/// The server knows the questions by their ids.
void addQuestions(Form& fields, const QuizSet& set) {
    std::vector<std::string> ids;
    std::vector<int> levels;
    Json outlines = set;
    for (const Quiz& quiz : set) {
        // A question without an id still sends "0", so that ids and levels stay aligned by
        // position.
        ids.push_back(quiz.id ? quiz.id->text : "0");
        levels.push_back(quiz.lv);
    }
    // Only this JSON copy loses its category, question and options; the match keeps them.
    for (Json& outline : outlines)
        for (const char* key : {"q", "o", "c2"}) outline.erase(key);

    fields.add({"quizNo", fmt::to_string(fmt::join(ids, ","))});
    fields.add({"quizLv", fmt::to_string(fmt::join(levels, ","))});
    fields.add({"quizSet", dumpJson(outlines)});
}

void addSides(Form& fields, const Game& game) {
    Json user, rival;
    FieldWriter{user}("name", getUserName())("picPath", _USER->picPath)("action", game.ha)("plus", game.hs);
    FieldWriter writeRival(rival);
    writeRival("name", game.rivalName)("picPath", game.rivalPicPath)("picDir", game.rivalPicDir);
    writeRival("coverPath", game.rivalCoverPath)("coverDir", game.rivalCoverDir)("action", game.ga)("plus", game.gs);
    fields.add({"user", dumpJson(user)});
    fields.add({"rival", dumpJson(rival)});
}

} // namespace

void replaceMatchLog(const Json& log) { saveData(kLogFile, log, kLogStore); }

// The version is added beside the game's own fields, as `detectNonFinishedGame` rejects a log
// without it.
void GameManager::saveLog() {
    if (!game) return;
    Json log = *game;
    log["formatVersion"] = kFormatVersion;
    replaceMatchLog(log);
}

void GameManager::discardLog() { fileSystem->remove(kLogFile, kLogStore.dir); }

bool GameManager::detectNonFinishedGame() {
    const Json log = loadData(kLogFile, kLogStore);
    Game logged;
    // The order matters: `isUsable` looks at `logged` only after `readJson` has filled it.
    const bool isMatch =
        field(log, "formatVersion") == kFormatVersion && readJson(log, logged) && isUsable(log, logged);
    // `logData` is also set for a finished match; only the return value tells whether it still has
    // to be settled.
    logData = isMatch ? std::make_shared<Game>(std::move(logged)) : nullptr;
    return logData && !logData->isFinished;
}

void GameManager::addChatLog(int phrase, std::optional<double> time) {
    if (!game || game->logChat.size() >= kLongestChatLog) return;
    // Both times are in milliseconds on the engine's clock. Phrase 7 at 12.4 seconds is stored as
    // "01207"; the clamp keeps the time at three digits in a long match.
    const double seconds = math_round((time.value_or(engine->now()) - game->timeStart) / 1000);
    game->logChat += fmt::format("{:03}{:02}", static_cast<int>(std::clamp(seconds, 0.0, 999.0)), phrase);
}

void logPlayToServer() {
    if (!_GM->game) return printLine("game is nil");
    if (!_GM->getQuizSet()) return printLine("quizSet is nil");

    const Game& game = *_GM->game;
    // The report includes `_GM->result`, so `getGameResult` has to run before this.
    Form fields{{"language", game.stage.quizSrc.empty() ? _APP->language : game.stage.quizSrc},
                {"code", _USER->code},
                {"name", getUserName()},
                {"lv", numberText(_USER->lv)},
                {"scorePlus", getUserScorePlus()},
                {"chat", game.logChat},
                {"result", dumpJson(_GM->result)}};
    if (game.stageID) fields.add({"stage", numberText(*game.stageID)});
    addSides(fields, game);
    addQuestions(fields, game.quizSet);
    postAndForget("logPlayToServer", _APP->url.log + "play.php", fields);
}

} // namespace vemdrel
