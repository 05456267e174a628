// The profile of a rival: how it looks, and how well and how fast it answers.
#pragma once

#include "platform/files.hpp"

#include <optional>
#include <string>

namespace vemdrel {

/// The numbers are those of the name service.
enum class Gender { female = 0, male = 1, neutral = 2 };

/// Fixed answer patterns for the self-test.
enum class Simulation { allCorrect, allTimeout, allLastSecond, halfTime, oneCorrect, twoCorrect };

struct Robot {
    std::string name;
    /// Percent of right answers, where the question's level does not decide it.
    int hit = 60;
    /// The band of seconds in which it answers.
    int fast = 2;
    int slow = 8;
    /// 0.05 multiplies every round's points by 1.05.
    double scorePlus = 0;
    /// Percent of rounds after which it comments.
    int chatRate = 0;

    std::string picPath;
    Dir picDir = Dir::res;
    std::string coverPath;
    Dir coverDir = Dir::res;

    bool isBoss = false;
    /// City bosses only; a campaign boss has none.
    std::optional<int> bossID;
    /// Ordinary rivals only.
    std::optional<int> stageID, lv;
    std::optional<Gender> gender;
    std::optional<Simulation> simulation;
};

} // namespace vemdrel
