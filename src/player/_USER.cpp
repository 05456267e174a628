/*
 * Loads, saves, resets and restores the player record in _USER, and keeps its amounts, level and
 * counters in agreement. A load, a reset and a successful restore end in setupUserData, which
 * needs the tables in place because it counts and sizes entries from them. saveUser clamps and
 * levels up, writes the file, and only then tells the listeners.
 */
#include "src/player/_USER.hpp"

#include "lib/i18n.hpp"
#include "lib/json.hpp"
#include "lib/kelvoEx/storage.hpp"
#include "platform/device.hpp"
#include "platform/phone.hpp"
#include "src/data/tables.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vemdrel {

namespace {

constexpr const char* kUserFile = "user.es";
// Shared by load and save, so that the file is read in the form in which it was written.
constexpr StoreOptions kUserStore{.form = FileForm::ciphered, .useBackup = true};

constexpr double kLevelExponent = 3.6;
/// Out of reach of any play, at 2.5e32 experience. It only keeps a doctored record's level within an int.
constexpr int kLastLevel = 1'000'000'000;
constexpr double kScorePlusPerLevel = 0.01;
constexpr int kReactionSkill = 1;
constexpr int kTutorSteps = 6;

template <class Amount>
constexpr Amount kMostStored = std::numeric_limits<Amount>::max();
template <>
constexpr int kMostStored<int> = kLargestStoredInt;

/// An amount that has run to infinity could not be stored, and a count that has gone past what is read back would come
/// back as nothing.
template <class... Amounts>
void keepInRange(Amounts&... amounts) {
    ((amounts = std::clamp(amounts, Amounts{}, kMostStored<Amounts>)), ...);
}

// exp gets only its upper limit here; checkUserLevel lifts it from below.
void clampAmounts(User& user) {
    user.exp = std::min(user.exp, std::numeric_limits<double>::max());
    keepInRange(user.gold, user.gem, user.goldWin);
    keepInRange(user.goldPlus, user.scorePlus, user.expPlus, user.expWinPlus, user.expLosePlus);
    keepInRange(user.play, user.win, user.lose, user.draw, user.correct, user.wrong, user.bossWin, user.homeCounter);
    for (int& level : user.training) keepInRange(level);
    const auto keepCounts = [](GameStat& stat) { std::ranges::for_each(stat, [](int& count) { keepInRange(count); }); };
    std::ranges::for_each(user.game, keepCounts);
    for (auto& [name, stat] : user.campaigns) keepCounts(stat);
    for (GameStat* stat : {&user.cp1, &user.cp2, &user.cp3}) keepCounts(*stat);
}

/// The curve is inverted for a first guess, which rounding leaves a step or so off.
int levelAt(double exp) {
    // Limited before the cast, as a larger double would not fit an int. The loops then settle the
    // level: 12.5 experience gives a guess of 2, but level 2 begins at 13, so the result is 1.
    int lv = static_cast<int>(std::clamp<double>(std::pow(exp, 1 / kLevelExponent), 1, kLastLevel));
    while (lv > 1 && exp < getExpByLv(lv)) --lv;
    while (lv < kLastLevel && exp >= getExpByLv(lv + 1)) ++lv;
    return lv;
}

/// Gives the record an entry for everything that the tables and the tutorial hold.
void setupUser(User& user) {
    user.game.fillTo(_STAGE->data.size());
    for (const CampaignEntry& entry : _CAMPAIGN->data) user.campaigns.try_emplace(*entry.stage.campaign);

    user.chat.fillTo(_CHAT->data.size());
    for (int place = 0; place < ChatTable::kFreePhrases; ++place)
        for (const int id : _CHAT->phrasesAt(place)) user.chat[id] = 1;

    user.training.fillTo(_TRAINING->data.size());
    user.tutor.fillTo(kTutorSteps);
}

// A campaign stage is counted under its campaign's name, another under its id. Null when the
// record has no such entry: reading then gives 0, and counting does nothing.
int* findStat(const Stage& stage, Stat key) {
    const auto index = static_cast<std::size_t>(key);
    if (stage.campaign) {
        const auto found = _USER->campaigns.find(*stage.campaign);
        return found == _USER->campaigns.end() ? nullptr : &found->second[index];
    }
    return stage.id && _USER->game.has(*stage.id) ? &_USER->game[*stage.id][index] : nullptr;
}

} // namespace

std::string User::defaultName() { return _("參賽者"); }

bool loadUser() {
    const Json stored = loadData(kUserFile, kUserStore);
    const bool isStored = readJson(stored, *_USER);
    setupUserData();
    return !isStored;
}

int saveUser(bool instant) {
    // The level follows from the clamped exp, and comes before the write so that the file holds a
    // matching lv and explv.
    clampAmounts(*_USER);
    const int levels = checkUserLevel();
    saveData(kUserFile, *_USER, kUserStore);
    userEvents->saved.emit(instant);
    return levels;
}

// jobs is given a value so that the optional stays filled: assignment then overwrites the Jobs in
// place instead of destroying the object that worker uses.
void resetUser() {
    *_USER = User{.jobs = Jobs{}};
    setupUserData();
}

bool restoreUser(const std::optional<StoredUser>& data) {
    if (!data || !readJson(parseJson(data->json).value_or(Json()), *_USER)) return false;
    setupUserData();
    return true;
}

void setupUserData() {
    if (_USER->deviceid.empty()) _USER->deviceid = phone->device.info().deviceId;
    // Recounted from the stage counters, whatever number was stored. This works before setupUser
    // has added entries, since a missing one counts as 0.
    _USER->bossWin = getUserBossWin();
    clampAmounts(*_USER);
    checkUserLevel();
    setupUser(*_USER);
}

double getExpByLv(int lv) { return lv <= 1 ? 0 : std::ceil(std::pow(lv, kLevelExponent)); }

int checkUserLevel() {
    User& user = *_USER;
    const int before = std::clamp(user.lv, 1, kLastLevel);
    // The negated test also catches NaN. exp gives way to lv, so no level is lost: level 3 with 10
    // experience is raised to 54, and explv becomes 148.
    if (const double least = getExpByLv(before); !(user.exp >= least)) user.exp = least + 1;
    user.lv = levelAt(user.exp);
    user.explv = getExpByLv(user.lv + 1);
    return user.lv - before;
}

int getGameStat(const Stage& stage, Stat key) {
    const int* stat = findStat(stage, key);
    return stat ? *stat : 0;
}

void addGameStat(const Stage& stage, Stat key) {
    if (int* stat = findStat(stage, key)) ++*stat;
}

int getUserBossWin() {
    const auto isBeaten = [](const Stage& stage) { return getGameStat(stage, Stat::boss) == 1; };
    return static_cast<int>(std::ranges::count_if(_STAGE->data, isBeaten));
}

std::string getUserName() {
    if (!_USER->name.empty()) return _USER->name;
    return _USER->code.empty() ? "???" : "guest_" + _USER->code;
}

// Level 1 adds nothing. Level 11 gives 0.10, and a skill value of 5 brings it to 0.15.
double getUserScorePlus() {
    const SkillLevel* reaction = _TRAINING->data[kReactionSkill].def.find(_USER->training[kReactionSkill]);
    return (_USER->lv - 1) * kScorePlusPerLevel + (reaction ? reaction->value / 100.0 : 0);
}

} // namespace vemdrel
