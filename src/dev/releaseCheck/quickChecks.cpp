// The checks that need no server, and end within one press.
#include "src/dev/releaseCheck.hpp"

#include "lib/json.hpp"
#include "lib/kelvoEx/text.hpp"
#include "src/_APP/_APP.hpp"
#include "src/match/_GM.hpp"
#include "src/player/_USER.hpp"

#include <algorithm>

namespace vemdrel {
namespace {

/// From 0 to just under 1e16, where doubles no longer hold every whole number.
constexpr auto kLargeValues = [] {
    std::array<double, 22> values{};
    // Every product is a multiple of 16 and so an exact double, even the last two, which lie past
    // 2^53. Comparing with == is therefore fair for all of them.
    for (std::size_t step = 0; step < values.size(); ++step) values[step] = step * 460'306'324'923'984.0;
    return values;
}();

void setLevel(int lv, double exp) {
    _USER->lv = lv;
    _USER->exp = exp;
}

// Either half is enough. setLevel writes lv and exp but not explv, so the second half tests what a
// level check, a load or a restore left there.
bool isLevelSettled() {
    return _USER->exp == getExpByLv(_USER->lv - 1) + 1 || _USER->explv == getExpByLv(_USER->lv + 1);
}

struct LevelsGained {
    int atFirst, atThird;
};

// The third call shows whether the level has come to rest. The second result is dropped, so a gain
// there goes unreported.
LevelsGained checkLevelThrice(int lv, double exp) {
    setLevel(lv, exp);
    const int atFirst = checkUserLevel();
    checkUserLevel();
    return {atFirst, checkUserLevel()};
}

std::optional<std::string> findLevelupFailure() {
    // Reads the record at the moment of the call, so it has to be called before the next setLevel.
    const auto failure = [](const char* step, int gained) {
        return fmt::format("{}check checkLevelup: lv={}, exp={}, up={} FAILED", step, _USER->lv, wholeText(_USER->exp),
                           gained);
    };
    // A record at level 0 must be lifted to level 1 without that counting as a gain.
    setLevel(0, 0);
    if (const int gained = checkUserLevel(); _USER->lv != 1 || _USER->exp != 0 || gained != 0)
        return failure("", gained);

    // With exp at 0, the level must be kept and exp raised to the least that the level allows: 0
    // at level 1, getExpByLv(5) + 1 at level 5.
    for (int lv = 1; lv <= 100; ++lv) {
        const int gained = checkLevelThrice(lv, 0).atThird;
        const double least = lv > 1 ? getExpByLv(lv) + 1 : 0;
        if (_USER->lv != lv || _USER->exp != least || gained != 0) return failure("[1] ", gained);
    }
    for (const double exp : kLargeValues) {
        // The step from level 0 to 1 counts as no gain, so a climb that ends at level 8 stands for
        // 7, hence lv - 1 below.
        const auto [atFirst, atThird] = checkLevelThrice(0, exp);
        if ((atThird != 0 && atFirst != _USER->lv - 1) || !isLevelSettled()) return failure("[2] ", atFirst);
    }
    return {};
}

bool drawsRobotNames() {
    for (int draw = 0; draw < 500; ++draw) {
        const auto drawn = getRobotName();
        if (!drawn) return false;
        if (trim(drawn->name).empty()) {
            alert("checkGetRobotName FAILED");
            return false;
        }
    }
    return true;
}

// Encodes in place: the caller's record holds texts afterwards, until decodesTo turns them back.
bool encodesAsText(Json& record) {
    encodeBigNumberFormat(record);
    return field(record, "gold").is_string() && field(record, "exp").is_string();
}

bool decodesTo(Json& record, double amount) {
    decodeBigNumberFormat(record);
    return field(record, "gold") == amount && field(record, "exp") == amount;
}

// Expects gold and exp of the live record to be `amount` already, since `user` is copied from it.
// One copy travels through JSON text, the other back into the live record, and both must return
// the exact amount.
bool survivesOneEncoding(double amount) {
    Json sample{{"gold", amount}, {"exp", amount}};
    Json user = *_USER;
    if (!encodesAsText(sample) || !encodesAsText(user) || !decodesTo(user, amount)) return false;

    // The sample is still encoded here, so the amounts cross the text form as strings.
    Json readBack = parseJson(dumpJson(sample)).value_or(Json());
    readJson(user, *_USER);
    if (!decodesTo(readBack, amount) || _USER->gold != amount || _USER->exp != amount) return false;

    // Decoding a record that is already decoded must change nothing.
    for (int again = 0; again < 3; ++again)
        if (!decodesTo(user, amount)) return false;
    return true;
}

// Each pass starts from the record that the one before wrote back, so a small drift would add up
// and show.
bool survivesEncodings(double amount) {
    _USER->gold = _USER->exp = amount;
    for (int pass = 0; pass < 4; ++pass)
        if (!survivesOneEncoding(amount)) return false;
    return true;
}

bool survivesSaving(double amount) {
    setLevel(0, amount);
    _USER->gold = amount;
    saveUser();
    // A load that finds nothing leaves the record as it is, which would pass for a good one.
    const bool isLost = loadUser();
    // exp is not compared directly but through isLevelSettled, and not at all up to level 1.
    return !isLost && _USER->gold == amount && (_USER->lv <= 1 || isLevelSettled());
}

bool survivesRestoring(double exp) {
    setLevel(0, exp);
    // Copied before lv and exp are overwritten with dice values, so a settled level afterwards has
    // to come from the copy. Restoring the same copy ten times must not move it.
    const StoredUser copy(*_USER);
    _USER->lv = dice(1, 9999);
    _USER->exp = dice(1, 9999);
    for (int pass = 0; pass < 10; ++pass) restoreUser(copy);
    return _USER->lv <= 1 || isLevelSettled();
}

} // namespace

void ReleaseCheck::checkLevelup() {
    report += "檢查 升級計算...";
    conclude(findLevelupFailure());
}

void ReleaseCheck::checkGetRobotName() {
    report += "檢查姓名組合...";
    conclude(drawsRobotNames(), " FAILED");
}

void ReleaseCheck::checkTutorQuiz() {
    report += "檢查教學題目...";
    // The tutorial plays on stage 1, so its processed questions must cover all of that stage's
    // rounds.
    conclude(std::ssize(processQuizSet(getTutorQuizSet())) >= _GM->createStage(1).round, " FAILED");
}

void ReleaseCheck::testDataFormat() {
    report += "檢查 巨大數值...";
    // Saving is tried only once every value has survived encoding, and the first failure ends the
    // check.
    conclude(std::ranges::all_of(kLargeValues, survivesEncodings) && std::ranges::all_of(kLargeValues, survivesSaving),
             "testDataFormat check FAILED!!!!");
}

void ReleaseCheck::testRestoreUser() {
    report += "檢查 資料還原...";
    conclude(std::ranges::all_of(kLargeValues, survivesRestoring), "testRestoreUser check FAILED!!!!");
}

void ReleaseCheck::checkAppInfo() {
    report += "\n\n檢查 _APP 資訊...\n\n";
    report += fmt::format("_APP.version:{}\n", _APP->version);
    report += fmt::format("_APP.language:{}\n", _APP->language.empty() ? "nil" : _APP->language);
    report += fmt::format("i18n.getLanguage:{}\n", i18n->getLanguage());

    const auto checkSwitch = [this](const char* key, const auto& value, bool isFitForRelease) {
        report += fmt::format("_APP.{}:{}\n", key, value);
        if (!isFitForRelease) report += fmt::format("_APP.{} check FAILED!!!!\n", key);
        return isFitForRelease;
    };
    // The chain stops at the first unfit switch, so those after it are not even listed in the
    // report.
    if (checkSwitch("speed", numberText(_APP->speed), _APP->speed == 1) &&
        checkSwitch("debug", _APP->debug, !_APP->debug) && checkSwitch("test", _APP->test, !_APP->test))
        report += " \n...PASS\n";
}

} // namespace vemdrel
