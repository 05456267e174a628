// The backup check: amounts beyond the exact whole numbers go to the cloud and must come back unchanged.
#include "src/dev/releaseCheck.hpp"

#include "src/dev/httpLog.hpp"
#include "src/player/servers.hpp"

namespace vemdrel {
namespace {

constexpr const char* kTestAccount = "888";
constexpr int kRounds = 10;
/// Milliseconds. A backup that cannot be signed never answers.
constexpr double kPatience = 30'000;

double drawHugeAmount() { return 999'999'999'999'999.0 * dice(99, 999); }

bool backUp() {
    const auto outcome = std::make_shared<std::optional<bool>>();
    syncUser([outcome] { *outcome = true; }, [outcome] { *outcome = false; });
    const double deadline = engine->now() + kPatience;
    _WAIT([&] { return !outcome->has_value() && engine->now() < deadline; });
    return outcome->value_or(false);
}

bool survivesRoundTrip() {
    User& user = *_USER;
    user.code = user.fbid = kTestAccount;
    user.login = Login::fb;
    user.lv = 1;
    const double exp = user.exp = drawHugeAmount();
    const double gold = user.gold = drawHugeAmount();
    if (!backUp()) return false;

    user.lv = 0;
    user.exp = user.gold = 0;
    if (!restoreUser(requestCloudRecord(kTestAccount).data)) return false;
    return user.exp == exp && user.gold == gold && user.explv == getExpByLv(user.lv + 1);
}

bool survivesEveryRound() {
    for (int round = 0; round < kRounds; ++round) {
        if (survivesRoundTrip()) continue;
        // Without a token nothing was sent, and the last reply is some other request's.
        if (generateJWTToken(cloudRecordId(kTestAccount))) logLastHttpEvent();
        return false;
    }
    return true;
}

} // namespace

void ReleaseCheck::testSync() {
    backupCheck = _SYNC(guard([this] {
        report += "檢查 資料備份...";
        showReport();
        conclude(survivesEveryRound(), "testSync check FAILED!!!!");
        showReport();
    }));
}

} // namespace vemdrel
