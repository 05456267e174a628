// The record of one match, and of its result. The player is always the host and the rival the guest.
#pragma once

#include "src/data/_BOSS.hpp"
#include "src/data/_STAGE.hpp"
#include "src/match/quiz.hpp"

namespace vemdrel {

enum class Side { user, rival };
enum class Role { host, guest };
enum class Mode { robot, online };
enum class Presence { none, join, leave };

constexpr auto storedWords(Role) { return std::array{"host", "guest"}; }
constexpr auto storedWords(Mode) { return std::array{"robot", "online"}; }

enum class RoomStatus {
    none,
    play,
    end,
    hostGiveup,
    hostDisconnect,
    guestGiveup,
    guestDisconnect,
    gameNotPlay,
    rematch,
    rematchRobot,
};

/// The search for a rival that the pre-match scene acts out.
struct Lookup {
    /// Translated.
    std::optional<std::string> title;
    /// Milliseconds.
    double delay = 0;
};

/// How far the round on screen has come for each side.
struct Story {
    struct Entry {
        /// The side's answer, or its time-out, is known.
        bool isActionUpdate = false;
        bool isCorrect = false;
        bool isAnswerShow = false;
        /// 1 to 4. Nothing until it is known, and nothing for a time-out.
        std::optional<int> answerIdx;
        std::optional<int> answerTime;
    };

    Entry user, rival;

    Entry& operator[](Side side) { return side == Side::user ? user : rival; }
};

struct Game {
    bool isFinished = false;
    std::optional<Boss> boss;
    Role role = Role::host;
    Mode mode = Mode::robot;
    RoomStatus roomStatus = RoomStatus::none;
    /// A robot that plays the player's side, for the developer scenes.
    std::optional<Robot> userAI;
    std::optional<Robot> rivalAI;
    Stage stage;
    std::optional<int> stageID;
    /// The round on screen; 0 before the first.
    int roundNow = 0;
    /// By the engine's clock.
    double timeStart = 0;
    std::string logChat;
    /// Empty until the questions have been fetched.
    QuizSet quizSet;
    Lookup lookup;
    /// Keeps the normal background tint in a boss match.
    bool isKeepNormalColor = false;

    /// The action and bonus strings of host and guest: see scoring.hpp.
    std::string ha, ga, hs, gs;

    /// What the screens show of the rival, copied by `setOnlineInfo`.
    std::string rivalName, rivalPicPath, rivalCoverPath;
    Dir rivalPicDir = Dir::res, rivalCoverDir = Dir::res;
    std::optional<Gender> rivalGender;

    /// The rest is kept by the match's scenes.
    Presence userStatus = Presence::none, rivalStatus = Presence::none;
    Story story;
    int countdown = 0;
    bool isHostActionUpdate = false, isGuestActionUpdate = false;
    /// By the wall clock.
    std::optional<double> timeLocalSuspend, timeLocalResume, timeUserChangedRoomProperty;
};

/// Clears the player's answers after `roundNow`. The rival's script keeps every round.
void removeActionNotPlay(Game& game);

enum class Outcome { win, lose, draw };

struct GameResult {
    Outcome gameResult = Outcome::draw;
    /// Translated. The play log relies on the spelling.
    std::string gamrResultTitle;
    int scoreUser = 0, scoreRival = 0;
    int maxComboUser = 0, maxComboRival = 0;
    bool isUserGiveup = false;
    /// The stage's experience for the outcome, the player's bonus fraction on it, and what that comes to.
    double gameExp = 0, gameExpPlus = 0, gameExpTotal = 0;
    /// The entry fee, which always comes back.
    double betReturn = 0;
    /// Gold won, or lost when negative, on top of it.
    double gameGoldDiff = 0;
    bool isBoss = false;
};

/// A run of right answers raises the prize by a quarter for each answer after the first.
double comboFactor(int run);

void to_json(Json& json, const Stage& stage);
void to_json(Json& json, const Game& game);
void from_json(const Json& json, Game& game);
void to_json(Json& json, const GameResult& result);

} // namespace vemdrel
