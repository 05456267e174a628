// The player record as it is kept in "user.es" and in the cloud.
#include "lib/kelvoEx/numbers.hpp"
#include "src/data/campaign.hpp"
#include "src/data/storedForm.hpp"
#include "src/player/_USER.hpp"

namespace vemdrel {

bool readJson(const Json& json, Rating& rating) { return readNumberedEnum(json, rating, Rating::declined); }

bool readJson(const Json& json, Gift::Status& status) { return readNumberedEnum(json, status, Gift::Status::redeemed); }

/// Older versions kept named counters, and before that numbered ones with wins first.
bool readJson(const Json& json, GameStat& stat) {
    // The present form is an array of play, win, lose and boss. The cast selects the reader for
    // std::array; without it the call would come straight back to this function.
    if (!json.is_object()) return readJson(json, static_cast<std::array<int, 4>&>(stat));
    // The name is preferred to the number, and a counter with neither is 0. An old record with
    // "1": 3 and "2": 5 thus becomes 5, 3, 0, 0, since wins came first then.
    const auto counter = [&](const char* name, const char* number) {
        return fieldOr(json, name, fieldOr(json, number, 0));
    };
    stat = {counter("play", "2"), counter("win", "1"), counter("lose", "3"), counter("boss", "4")};
    return true;
}

namespace {

// Kept as text in a stored record. The encoder and the decoder walk this same list, so a field
// added here is handled both ways.
constexpr const char* kBigFields[] = {"gold", "goldWin", "exp", "explv"};

// One list serves both directions: a FieldWriter copies the gift into JSON, a FieldReader fills
// the gift from it.
void giftFields(auto&& visit, auto& gift) {
    visit("text", gift.text)("code", gift.code)("expire", gift.expire)("status", gift.status);
}

// Shared by writing and reading, like giftFields. The keys are those of existing records, so a
// renamed key would no longer find its old value.
void userFields(auto&& visit, auto& user) {
    visit("deviceid", user.deviceid)("login", user.login)("code", user.code)("fbid", user.fbid)("fbname", user.fbname);
    visit("lv", user.lv)("exp", user.exp)("explv", user.explv)("gold", user.gold)("gem", user.gem);
    visit("goldPlus", user.goldPlus)("scorePlus", user.scorePlus)("expPlus", user.expPlus);
    visit("expWinPlus", user.expWinPlus)("expLosePlus", user.expLosePlus);
    visit("play", user.play)("win", user.win)("lose", user.lose)("draw", user.draw);
    visit("correct", user.correct)("wrong", user.wrong)("bossWin", user.bossWin)("goldWin", user.goldWin);
    visit("name", user.name)("picPath", user.picPath)("picDir", user.picDir);
    visit("coverPath", user.coverPath)("coverDir", user.coverDir);
    visit("bankLimit", user.bankLimit)("bankSpeed", user.bankSpeed)("jobs", user.jobs);
    visit("chat", user.chat)("tutor", user.tutor)("training", user.training)("game", user.game);
    visit("unlockGame", user.unlockGame)("lvTraining", user.lvTraining)("rating", user.rating);
    visit("showChat", user.showChat)("showAd", user.showAd)("rd1", user.rd1)("gift", user.gift);
    visit("avgTime", user.avgTime)("avgScore", user.avgScore)("lvGame", user.lvGame);
    visit("homeCounter", user.homeCounter)("alertOffline", user.alertOffline)("rd2", user.rd2);
    visit("cp1", user.cp1)("cp2", user.cp2)("cp3", user.cp3);
    // Campaigns lie beside the other fields, under their own names. Only those already in the map
    // are visited.
    for (auto& [name, stat] : user.campaigns) visit(name, stat);
}

User readOverDefaults(const Json& json) {
    User user;
    // The entries must exist before userFields runs, or the saved campaign counters would not be
    // read.
    for (const CampaignEntry& entry : _CAMPAIGN->data) user.campaigns[*entry.stage.campaign] = {};

    FieldReader reader(json);
    userFields(reader, user);
    // The social record of older versions is dropped.
    reader.take("fb");
    // Taken after the known keys, so it holds just what this code does not know. to_json writes it
    // back, and such fields survive a load and a save.
    user.unknown = reader.rest();
    return user;
}

} // namespace

void to_json(Json& json, const Gift& gift) {
    giftFields(FieldWriter(json), gift);
    json = gift.unknown.with(std::move(json));
}

void from_json(const Json& json, Gift& gift) {
    FieldReader reader(json);
    giftFields(reader, gift);
    gift.unknown = reader.rest();
    // Some servers send an all-digit code as a number, and a prize must not be lost to that.
    gift.code = fieldOr(json, "code", NumberOrText{}).text;
}

void to_json(Json& json, const User& user) {
    userFields(FieldWriter(json), user);
    encodeBigNumberFormat(json);
    json = user.unknown.with(std::move(json));
}

void from_json(const Json& json, User& user) {
    // Starts from the values that the user has now, and the incoming keys replace them. The update
    // works on the top level only, so a nested object is replaced whole. Input that is not an
    // object changes nothing in the merge.
    Json merged = user;
    if (json.is_object()) merged.update(json);
    user = readOverDefaults(merged);
}

bool encodeBigNumberFormat(Json& record) {
    // A field that is absent or does not read as a number is skipped, so no key is added. 1500
    // becomes "1500", and a second run gives the same text.
    for (const char* key : kBigFields)
        if (double value = 0; readJson(field(record, key), value)) record[key] = wholeText(value);
    return record.is_object();
}

bool decodeBigNumberFormat(Json& record) {
    // The way back: "1500" becomes 1500, and a value that is a number already stays one.
    for (const char* key : kBigFields)
        if (double value = 0; readJson(field(record, key), value)) record[key] = value;
    return record.is_object();
}

// Takes a snapshot as text, so later changes to the player do not reach it.
StoredUser::StoredUser(const User& user) : json(dumpJson(user)) {}

// Text that does not parse gives a player with default values instead of an error. The live record
// is not touched.
User StoredUser::preview() const { return readOverDefaults(parseJson(json).value_or(Json::object())); }

} // namespace vemdrel
