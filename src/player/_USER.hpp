// The player record. Scenes change it in place; a change lasts once `saveUser` has been called.
#pragma once

#include "engine/service.hpp"
#include "engine/signal.hpp"
#include "lib/worker.hpp"
#include "platform/files.hpp"
#include "src/data/_STAGE.hpp"
#include "src/data/numberOrText.hpp"

#include <array>
#include <map>

namespace vemdrel {

enum class Login { none, guest, fb };
constexpr auto storedWords(Login) { return std::array{"", "guest", "fb"}; }

/// Where the request for a store rating stands. Stored as these numbers.
enum class Rating { neverAsked = 0, asked = 1, thanked = 2, declined = 3 };

/// The counters of one stage. `boss` turns from 0 to 1 when its boss has been beaten.
enum class Stat { play, win, lose, boss };
struct GameStat : std::array<int, 4> {};

struct Gift {
    enum class Status { fresh = 0, redeemed = 1 };

    std::string text;
    std::string code;
    NumberOrText expire;
    Status status = Status::fresh;
    UnknownFields unknown;
};

struct User {
    static constexpr double kFirstBankLimit = 30, kFirstBankSpeed = 60;

    std::string deviceid;
    Login login = Login::none;
    /// From the code server; empty until one has been fetched.
    std::string code;
    std::string fbid, fbname;

    int lv = 1;
    double exp = 0;
    /// The experience at which the next level begins.
    double explv = 0;
    double gold = 100;
    double gem = 1;

    /// Bonus fractions. A match's score bonus is `getUserScorePlus`, not `scorePlus`.
    double goldPlus = 0, scorePlus = 0, expPlus = 0, expWinPlus = 0, expLosePlus = 0;

    int play = 0, win = 0, lose = 0, draw = 0;
    int correct = 0, wrong = 0;
    int bossWin = 0;
    double goldWin = 0;

    std::string name = defaultName();
    std::string picPath = "img/avatar/m/1.png";
    Dir picDir = Dir::res;
    std::string coverPath = "img/cover/1.jpg";
    Dir coverDir = Dir::res;

    /// Coins in a full bank, and seconds for each.
    double bankLimit = kFirstBankLimit, bankSpeed = kFirstBankSpeed;

    /// These four are counted from 1. By phrase id: 1 when unlocked.
    Numbered<int> chat;
    /// By tutorial step: 1 when done.
    Numbered<int> tutor;
    /// By skill id: the level reached.
    Numbered<int> training;
    /// By stage id. Read and count with `getGameStat` and `addGameStat`.
    Numbered<GameStat> game;
    /// By the stage's `campaign`, which is also the stored field's name.
    std::map<std::string, GameStat> campaigns;

    /// The highest stage opened in the stage list.
    int unlockGame = 1;
    /// The player's level at the last visit of the skill list.
    int lvTraining = 1;
    Rating rating = Rating::neverAsked;
    bool showChat = true, showAd = true;
    /// 1 once the campaign code game was won.
    int rd1 = 0;
    std::vector<Gift> gift;

    /// `worker` works on these in place, across a load, a reset or a restore; use them through it.
    std::optional<Jobs> jobs;

    /// Stored with every record, and read by nothing.
    double avgTime = 0, avgScore = 0;
    int lvGame = 1, homeCounter = 0, alertOffline = 0, rd2 = 0;
    GameStat cp1{}, cp2{}, cp3{};

    UnknownFields unknown;

    /// "Player", in the active language.
    static std::string defaultName();
};

inline constinit Service<User> _USER;

/// Kept apart from the record, so that listeners outlive a reset or a restore of it.
struct UserEvents {
    /// After every save. The flag asks the status bar to show the new amounts at once instead of counting to them.
    Signal<bool> saved;
    /// A skill changed the bank's size or speed.
    Signal<> bankUpgraded;
};

inline constinit Service<UserEvents> userEvents;

/// A record in its stored form, as the cloud keeps it. It may lack any field.
struct StoredUser {
    StoredUser(const User& user);
    explicit StoredUser(std::string json) : json(std::move(json)) {}

    /// Its fields laid over the defaults, for showing a cloud copy before it is restored.
    User preview() const;

    std::string json;
};

/// True for a new player: nothing readable was stored.
bool loadUser();
/// Clamps, applies level-ups, writes "user.es" and raises `saved`. Returns the levels gained.
int saveUser(bool instant = false);
void resetUser();
/// Lays the copy's fields over the record, without saving. False when there is no copy.
bool restoreUser(const std::optional<StoredUser>& data);
/// Makes the record whole: device id, clamps, level, and an entry for every stage, phrase, skill and tutorial step.
void setupUserData();

/// The total experience at which a level begins.
double getExpByLv(int lv);
/// Brings `lv`, `exp` and `explv` into agreement. Returns the levels gained.
int checkUserLevel();

int getGameStat(const Stage& stage, Stat key);
void addGameStat(const Stage& stage, Stat key);
/// City bosses beaten; the campaign's do not count.
int getUserBossWin();

/// Never empty.
std::string getUserName();
/// The score bonus of the player's answers: one percent a level, and the first skill's.
double getUserScorePlus();

/// Gold and experience are stored as text: totals outgrow 32 bits. Both work in place, and refuse all but an object.
bool encodeBigNumberFormat(Json& record);
bool decodeBigNumberFormat(Json& record);

void to_json(Json& json, const Gift& gift);
void from_json(const Json& json, Gift& gift);
void to_json(Json& json, const User& user);
/// Fields that the JSON lacks keep their values; one of the wrong type takes its default.
void from_json(const Json& json, User& user);

} // namespace vemdrel
