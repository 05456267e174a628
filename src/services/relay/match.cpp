/*
 * Sets up a match and copies its room's properties into typed fields. initGame has to come before
 * startRobot, which reads the stage, the robot and the host's strings from it. absorb passes each
 * incoming property through copyProperty, keeps those accepted and saves the log.
 */
#include "src/services/relaynet.hpp"

#include "src/data/storedForm.hpp"
#include "src/match/_GM.hpp"
#include "src/match/_QUIZ.hpp"
#include "src/player/_USER.hpp"
#include "src/services/relay/shapes.hpp"

namespace vemdrel {
namespace {

bool isAnyText(std::string_view) { return true; }

// On a wrong type or an unfit text the target keeps its old value and the result is false.
bool take(const RoomProperty& value, std::string& target, bool (*isFit)(std::string_view) = isAnyText) {
    const auto* text = std::get_if<std::string>(&value);
    if (!text || !isFit(*text)) return false;
    target = *text;
    return true;
}

bool take(const RoomProperty& value, int& target) {
    const auto* number = std::get_if<double>(&value);
    // Checked before the cast, because converting a double outside the range of int is undefined.
    if (!number || !isCount(*number)) return false;
    target = static_cast<int>(*number);
    return true;
}

} // namespace

MatchRelay& MatchRelay::initGame(const RelayMatchOptions& options) {
    // Assigning the whole base resets each field not named here to its default: round to 0, both
    // levels to 1, roomTable to empty. The steps below build on it, so it has to come first.
    static_cast<RelayMatch&>(*this) = {.iid = options.iid,
                                       .lookup = options.lookup,
                                       .ai = options.ai,
                                       .game = options.game,
                                       .quiz = options.quiz.value_or(_QUIZ->activeQuizSet)};
    if (ai.bossID && _BOSS->data.contains(*ai.bossID)) {
        boss = _BOSS->data.at(*ai.bossID);
        // Replaces the caller's lookup entirely, so detectOnline returns to false and delay to
        // 1000.
        lookup = {.title = "挑戰關主"};
    }
    showRobotAsRival();

    mode = options.mode;
    role = options.role;
    rivalStatus = Presence::leave;
    // Strings left out of the options become blanks sized by the round count of the stage just
    // set.
    ha = options.ha.value_or(blankActions(game.round));
    ga = options.ga.value_or(blankActions(game.round));
    hs = options.hs.value_or(blankBonuses(game.round));
    gs = options.gs.value_or(blankBonuses(game.round));

    stopWaiting();
    action.clear();
    event = httpEvent = {};
    return *this;
}

MatchRelay& MatchRelay::startRobot(std::optional<QuizSet> quizSet) {
    mode = Mode::robot;
    role = Role::host;
    rivalStatus = Presence::join;
    showRobotAsRival();

    _QUIZ->activeQuizSet = quizSet ? std::move(*quizSet) : _QUIZ->createOfflineQuizSet(game.round, game.quizlv);
    // The script is built from the active quiz set, so that set must be chosen before this line.
    const RobotScript robot = setupRobotAction(_QUIZ->activeQuizSet, game, ai);

    // The robot plays the guest, and its actions and bonuses for the match go out with the start.
    // Numbers are sent as doubles because take accepts no other number type.
    RoomProperties start{{"s", "play"},
                         {"c", game.stageClass},
                         {"r", 0.0},
                         {"hfb", _USER->fbid},
                         {"hlv", static_cast<double>(_USER->lv)},
                         {"ha", ha},
                         {"hs", hs},
                         {"ga", robot.actions},
                         {"gs", robot.bonuses}};
    if (username) start["hcode"] = *username;
    if (id) start["id"] = *id;
    updateRoomProperties(roomid.value_or(""), start);
    return *this;
}

void MatchRelay::showRobotAsRival() {
    rivalName = ai.name;
    rivalPicPath = ai.picPath;
    rivalCoverPath = ai.coverPath;
    rivalPicDir = rivalCoverDir = Dir::res;
}

void MatchRelay::absorb(const RelayRecord& record) {
    if (record.roomTable)
        for (const auto& [key, value] : record.roomTable->propertyTable)
            if (copyProperty(key, value)) roomTable[key] = value;
    saveLog();
}

// The first letter picks the side: "glv" with 7.0 sets glv to 7, while "hlv" would set hlv. Keys
// without a field of their own return true, so absorb still keeps them in roomTable.
bool MatchRelay::copyProperty(const std::string& key, const RoomProperty& value) {
    if (key == "s") return take(value, roomStatus);
    if (key == "r") return take(value, round);
    if (key == "hcode" || key == "gcode") return take(value, key[0] == 'h' ? hcode : gcode);
    if (key == "hname" || key == "gname") return take(value, key[0] == 'h' ? hname : gname);
    if (key == "hlv" || key == "glv") return take(value, key[0] == 'h' ? hlv : glv);
    if (key == "hfb" || key == "gfb") return take(value, key[0] == 'h' ? hfb : gfb);
    if (key == "ha" || key == "ga") return take(value, key[0] == 'h' ? ha : ga, isActionString);
    if (key == "hs" || key == "gs") return take(value, key[0] == 'h' ? hs : gs, isBonusString);
    if (key == "rid") rid = value;
    return true;
}

void MatchRelay::saveLog() const {
    Json log;
    FieldWriter write(log);
    write("isFinished", isFinished)("mode", mode)("role", role)("round", round)("roomStatus", roomStatus);
    write("hcode", hcode)("hname", hname)("hlv", hlv)("hfb", hfb)("ha", ha)("hs", hs);
    write("gcode", gcode)("gname", gname)("glv", glv)("gfb", gfb)("ga", ga)("gs", gs);
    write("game", game)("quiz", _QUIZ->activeQuizSet);
    // The property may hold different types, so visit writes it in the type it has. It is left out
    // if the room never sent one.
    if (rid) std::visit([&](const auto& value) { write("rid", value); }, *rid);
    replaceMatchLog(log);
}

} // namespace vemdrel
