// The end of a match: who won, what that is worth, and paying it out.
#include "lib/i18n.hpp"
#include "lib/kelvoEx/numbers.hpp"
#include "src/match/_GM.hpp"
#include "src/player/servers.hpp"

namespace vemdrel {

namespace {

// `title` is the untranslated key; `getGameResult` translates it.
struct Verdict {
    Outcome outcome;
    const char* title;
};

constexpr Verdict kDrawn{Outcome::draw, "平手"};
constexpr Verdict kCutOff{Outcome::lose, "比賽中斷"};

// A status that tells how the match broke off outranks the score: a player who surrenders while
// leading still loses. The remaining statuses leave it to the scores.
Verdict judge(RoomStatus status, int scoreUser, int scoreRival) {
    switch (status) {
    case RoomStatus::hostDisconnect: return kCutOff;
    case RoomStatus::hostGiveup: return {Outcome::lose, "投降"};
    case RoomStatus::guestDisconnect: return {Outcome::win, "對手離線"};
    case RoomStatus::guestGiveup: return {Outcome::win, "對手投降"};
    case RoomStatus::gameNotPlay: return kDrawn;
    default: break;
    }
    if (scoreUser == scoreRival) return kDrawn;
    return scoreUser > scoreRival ? Verdict{Outcome::win, "挑戰成功"} : Verdict{Outcome::lose, "挑戰失敗"};
}

/// The winner's run sets the amount. The player's gold bonus never softens a loss.
double goldDiff(const GameResult& result, double bet) {
    switch (result.gameResult) {
    // A bet of 100 with a best run of 3 and a gold bonus of 0.1 gives 100 × 1.5 × 1.1 = 165.
    case Outcome::win: return std::max(0.0, math_round(bet * comboFactor(result.maxComboUser) * (1 + _USER->goldPlus)));
    // A loss can exceed the bet: 100 against a rival's run of 2 costs 125.
    case Outcome::lose: return std::min(0.0, math_round(-bet * comboFactor(result.maxComboRival)));
    case Outcome::draw: break;
    }
    return 0;
}

void awardExperience(GameResult& result, const Stage& stage) {
    result.gameExpPlus = _USER->expPlus;
    switch (result.gameResult) {
    case Outcome::win:
        result.gameExp = stage.expWin;
        result.gameExpPlus += _USER->expWinPlus;
        break;
    case Outcome::lose:
        result.gameExp = stage.expLose;
        result.gameExpPlus += _USER->expLosePlus;
        break;
    case Outcome::draw: result.gameExp = math_round((stage.expWin + stage.expLose) / 2); break;
    }
    result.gameExpTotal = math_round(result.gameExp * (1 + result.gameExpPlus));
}

void countMatch(User& user, const Stage& stage, const GameResult& result) {
    ++user.play;
    addGameStat(stage, Stat::play);
    switch (result.gameResult) {
    case Outcome::win:
        ++user.win;
        // Counts winnings only; losses are never subtracted from it.
        user.goldWin += result.gameGoldDiff;
        addGameStat(stage, Stat::win);
        break;
    case Outcome::lose:
        ++user.lose;
        addGameStat(stage, Stat::lose);
        break;
    case Outcome::draw: ++user.draw; break;
    }
    user.bossWin = getUserBossWin();
}

} // namespace

// Runs of 0 and 1 both give 1, and a run of 5 gives 2.
double comboFactor(int run) { return run > 1 ? 1 + (run - 1) * 0.25 : 1; }

void removeActionNotPlay(Game& game) {
    const std::size_t rounds = game.stage.round, played = std::clamp(game.roundNow, 0, game.stage.round);
    // Each round takes two characters. After round 2 of 5, indexes 4 to 9 are cleared; the bound
    // by size protects a shorter string.
    for (std::size_t i = 2 * played; i < std::min(game.ha.size(), 2 * rounds); ++i) game.ha[i] = '-';
}

// Works out the result without paying it; `finishGame` does that. It needs a current match and
// replaces the whole earlier result.
const GameResult& GameManager::getGameResult(bool isInterrupted) {
    // Done first, so that answers to rounds never reached count neither in the score nor in the
    // combo.
    removeActionNotPlay(*game);
    const Stage& stage = game->stage;
    result = {.scoreUser = getTotalScore(Side::user),
              .scoreRival = getTotalScore(Side::rival),
              .maxComboUser = getMaxCombo(game->ha, stage.round, game->quizSet),
              .maxComboRival = getMaxCombo(game->ga, stage.round, game->quizSet),
              .isUserGiveup = game->roomStatus == RoomStatus::hostGiveup,
              .betReturn = stage.bet,
              .isBoss = isBossBattle()};

    const Verdict verdict = isInterrupted ? kCutOff : judge(game->roomStatus, result.scoreUser, result.scoreRival);
    result.gameResult = verdict.outcome;
    result.gamrResultTitle = _(verdict.title);
    result.gameGoldDiff = goldDiff(result, stage.bet);
    awardExperience(result, stage);
    // Only the total is cleared, so `gameExp` and `gameExpPlus` still show what the outcome was
    // worth.
    if (result.isUserGiveup || isInterrupted) result.gameExpTotal = 0;
    return result;
}

// Pays out `result` as it stands, so call `getGameResult` first. The `isFinished` check makes a
// second call pay nothing and return 0.
int GameManager::finishGame() {
    if (game->isFinished) return 0;
    _USER->exp += result.gameExpTotal;
    // For a bet of 100 and a loss of 125, this step takes 25.
    _USER->gold += result.betReturn + result.gameGoldDiff;
    countMatch(*_USER, game->stage, result);
    const int levels = saveUser();

    // Set before `saveLog`, so that the stored copy no longer counts as a match to settle.
    game->isFinished = true;
    saveLog();
    syncUser();
    updateUserToServer();
    return levels;
}

} // namespace vemdrel
