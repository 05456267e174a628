// The match record and its result as JSON, for the match log and the log server.
#include "src/data/storedForm.hpp"
#include "src/match/game.hpp"

namespace vemdrel {

// The array holds no enumerator names, so each word belongs to its value by place alone, as with
// Login in the player record. Reordering the words, or adding one in the middle, gives records
// already written another meaning.
constexpr auto storedWords(Presence) { return std::array{"", "join", "leave"}; }
constexpr auto storedWords(Outcome) { return std::array{"win", "lose", "draw"}; }

// These words name the sides as host and guest, while the names and pictures in the record speak
// of user and rival.
constexpr auto storedWords(RoomStatus) {
    return std::array{"",
                      "play",
                      "end",
                      "host_giveup",
                      "host_disconnect",
                      "guest_giveup",
                      "guest_disconnect",
                      "game_not_play",
                      "rematch",
                      "rematch_robot"};
}

constexpr auto storedWords(Simulation) {
    return std::array{"all_correct", "all_timeout", "all_lastsecond", "half_time", "one_correct", "two_correct"};
}

// Gender has no word list here: it goes through the numbered reader.
bool readJson(const Json& json, Gender& gender) { return readNumberedEnum(json, gender, Gender::neutral); }

// A pair is stored as an array of two, x first, not as an object with named fields. The reader
// below depends on that order.
void to_json(Json& json, Vec2 pair) { json = {storedNumber(pair.x), storedNumber(pair.y)}; }

// The shape is tested before either element is touched. The reads follow one another, so a false
// result may leave x already replaced.
bool readJson(const Json& json, Vec2& pair) {
    return json.is_array() && json.size() == 2 && readJson(json[0], pair.x) && readJson(json[1], pair.y);
}

namespace {

// One list serves both directions: the caller passes a FieldWriter with a const record, or a
// FieldReader with one to fill, so a field is written and read under the same key. Each visit
// returns something callable, which lets the calls chain. The key need not be the member's name:
// stageClass is stored as "class", a word that C++ reserves.
void stageFields(auto&& visit, auto& stage) {
    visit("id", stage.id)("name", stage.name)("img", stage.img)("class", stage.stageClass)("bossID", stage.bossID);
    visit("round", stage.round)("time", stage.time)("bet", stage.bet)("reward", stage.reward);
    visit("quizlv", stage.quizlv)("quizSrc", stage.quizSrc)("expWin", stage.expWin)("expLose", stage.expLose);
    visit("imgBg", stage.imgBg)("imgCover", stage.imgCover)("imgBanner", stage.imgBanner);
    visit("bannerScale", stage.bannerScale)("bannerOffset", stage.bannerOffset);
    visit("music", stage.music)("campaign", stage.campaign);
}

void robotFields(auto&& visit, auto& robot) {
    visit("name", robot.name)("gender", robot.gender)("lv", robot.lv)("chatRate", robot.chatRate);
    visit("hit", robot.hit)("fast", robot.fast)("slow", robot.slow)("scorePlus", robot.scorePlus);
    visit("picPath", robot.picPath)("picDir", robot.picDir)("coverPath", robot.coverPath)("coverDir", robot.coverDir);
    visit("isBoss", robot.isBoss)("bossID", robot.bossID)("stageID", robot.stageID)("simulation", robot.simulation);
}

void rewardFields(auto&& visit, auto& reward) { visit("gem", reward.gem)("gold", reward.gold)("varmu", reward.varmu); }

void chatFields(auto&& visit, auto& chat) { visit("win", chat.win)("draw", chat.draw)("lose", chat.lose); }

// reward and chat are passed whole, not unfolded here. Keys such as bgPatternAlpah belong to the
// stored form letter by letter: a changed spelling no longer finds the field in older records.
void bossFields(auto&& visit, auto& boss) {
    visit("id", boss.id)("goal", boss.goal)("ai", boss.ai)("reward", boss.reward)("chat", boss.chat)("lose", boss.lose);
    visit("imgBig", boss.imgBig)("scale", boss.scale)("offset", boss.offset)("icon", boss.icon)("iconWH", boss.iconWH);
    visit("bgPattern", boss.bgPattern)("bgPatternAlpah", boss.bgPatternAlpah);
    visit("desc", boss.desc)("descColor", boss.descColor);
}

void lookupFields(auto&& visit, auto& lookup) { visit("title", lookup.title)("delay", lookup.delay); }

void entryFields(auto&& visit, auto& entry) {
    visit("isActionUpdate", entry.isActionUpdate)("isCorrect", entry.isCorrect)("isAnswerShow", entry.isAnswerShow);
    visit("answerIdx", entry.answerIdx)("answerTime", entry.answerTime);
}

void storyFields(auto&& visit, auto& story) { visit("user", story.user)("rival", story.rival); }

// A new member of Game must be added here to be kept: one that is not listed is lost on the way
// through JSON, without an error.
void gameFields(auto&& visit, auto& game) {
    visit("isFinished", game.isFinished)("role", game.role)("mode", game.mode)("roomStatus", game.roomStatus);
    visit("boss", game.boss)("userAI", game.userAI)("rivalAI", game.rivalAI);
    visit("stage", game.stage)("stageID", game.stageID)("quizSet", game.quizSet)("lookup", game.lookup);
    visit("roundNow", game.roundNow)("timeStart", game.timeStart)("logChat", game.logChat);
    visit("isKeepNormalColor", game.isKeepNormalColor)("ha", game.ha)("ga", game.ga)("hs", game.hs)("gs", game.gs);
    visit("rivalName", game.rivalName)("rivalGender", game.rivalGender);
    visit("rivalPicPath", game.rivalPicPath)("rivalPicDir", game.rivalPicDir);
    visit("rivalCoverPath", game.rivalCoverPath)("rivalCoverDir", game.rivalCoverDir);
    visit("userStatus", game.userStatus)("rivalStatus", game.rivalStatus);
    visit("story", game.story)("countdown", game.countdown);
    visit("isHostActionUpdate", game.isHostActionUpdate)("isGuestActionUpdate", game.isGuestActionUpdate);
    visit("timeLocalSuspend", game.timeLocalSuspend)("timeLocalResume", game.timeLocalResume);
    visit("timeUserChangedRoomProperty", game.timeUserChangedRoomProperty);
}

} // namespace

// The JSON library finds to_json and from_json by argument type, so these pairs stay outside the
// unnamed namespace that holds the field lists.
void to_json(Json& json, const Stage& stage) { stageFields(FieldWriter(json), stage); }
void from_json(const Json& json, Stage& stage) { stageFields(FieldReader(json), stage); }

void to_json(Json& json, const Robot& robot) { robotFields(FieldWriter(json), robot); }
void from_json(const Json& json, Robot& robot) { robotFields(FieldReader(json), robot); }

void to_json(Json& json, const BossReward& reward) { rewardFields(FieldWriter(json), reward); }
void from_json(const Json& json, BossReward& reward) { rewardFields(FieldReader(json), reward); }

void to_json(Json& json, const BossChat& chat) { chatFields(FieldWriter(json), chat); }
void from_json(const Json& json, BossChat& chat) { chatFields(FieldReader(json), chat); }

void to_json(Json& json, const Boss& boss) { bossFields(FieldWriter(json), boss); }
void from_json(const Json& json, Boss& boss) { bossFields(FieldReader(json), boss); }

void to_json(Json& json, const Lookup& lookup) { lookupFields(FieldWriter(json), lookup); }
void from_json(const Json& json, Lookup& lookup) { lookupFields(FieldReader(json), lookup); }

// The field list runs first and the marks go in over its output, so the order matters. Without an
// answerIdx the entry gets "N" if isActionUpdate is set and "-" if not; without an answerTime it
// gets "-" either way.
void to_json(Json& json, const Story::Entry& entry) {
    entryFields(FieldWriter(json), entry);
    if (!entry.answerIdx) json["answerIdx"] = entry.isActionUpdate ? "N" : "-";
    if (!entry.answerTime) json["answerTime"] = "-";
}
void from_json(const Json& json, Story::Entry& entry) { entryFields(FieldReader(json), entry); }

void to_json(Json& json, const Story& story) { storyFields(FieldWriter(json), story); }
void from_json(const Json& json, Story& story) { storyFields(FieldReader(json), story); }

void to_json(Json& json, const Game& game) { gameFields(FieldWriter(json), game); }
void from_json(const Json& json, Game& game) { gameFields(FieldReader(json), game); }

// With no reader to share them with, the fields are listed in place. The writer has a name because
// several statements use it. A consumer of this JSON must look for the key gamrResultTitle exactly
// as spelled here.
void to_json(Json& json, const GameResult& result) {
    FieldWriter write(json);
    write("gameResult", result.gameResult)("gamrResultTitle", result.gamrResultTitle)("isBoss", result.isBoss);
    write("scoreUser", result.scoreUser)("scoreRival", result.scoreRival)("isUserGiveup", result.isUserGiveup);
    write("maxComboUser", result.maxComboUser)("maxComboRival", result.maxComboRival);
    write("gameExp", result.gameExp)("gameExpPlus", result.gameExpPlus)("gameExpTotal", result.gameExpTotal);
    write("betReturn", result.betReturn)("gameGoldDiff", result.gameGoldDiff);
}

} // namespace vemdrel
