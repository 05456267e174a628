// Robot rivals: a name and a profile that pass for a person's, and the script of a whole match.
#pragma once

#include "src/data/_STAGE.hpp"
#include "src/data/robot.hpp"
#include "src/match/quiz.hpp"

namespace vemdrel {

struct NameTable;

enum class NameStyle { english, native };

struct RobotName {
    std::string name;
    Gender gender{};
};

/// Nothing when the table has no rules, or keeps giving the player's own name.
std::optional<std::string> drawRobotName(const NameTable& table);
/// From one of the language's tables. What is left out is drawn.
std::optional<RobotName> getRobotName(std::optional<Gender> gender = {}, std::optional<NameStyle> style = {});

/// What is left out is drawn to suit the stage and the player's level.
struct RobotOptions {
    /// Takes the place of `stageID`.
    const Stage* stage = nullptr;
    std::optional<int> stageID;
    /// Asks for the stage's boss, if it has one.
    bool isBoss = false;
    std::optional<std::string> name;
    std::optional<Gender> gender;
    std::optional<int> fast, slow, hit, chatRate, lv;
    std::optional<double> scorePlus;
    /// Seconds per question from which `fast` and `slow` are drawn, in place of the stage's.
    std::optional<int> time;
    std::optional<std::string> picPath, coverPath;
    Dir picDir = Dir::res, coverDir = Dir::res;
    std::optional<Simulation> simulation;
};

/// While the match record names a boss, the result is that boss whatever the options say.
Robot createAI(const RobotOptions& options = {});

/// The second at which the robot gives its pick. The stage's `time` or more means that it lets the clock run out.
int getAISpeed(int pick, const Stage& stage, const Robot& robot, const Quiz& quiz);

struct RobotScript {
    std::string actions, bonuses;
};

RobotScript setupRobotAction(const QuizSet& set, const Stage& stage, const Robot& robot);

} // namespace vemdrel
