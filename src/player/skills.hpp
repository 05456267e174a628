// The player's progress through the skills.
#pragma once

#include "src/data/_TRAINING.hpp"

namespace vemdrel {

/// The level on offer; null once the skill is mastered.
const SkillLevel* nextSkillLevel(const Skill& skill);

/// Records the level as reached and applies its effect, raising `bankUpgraded` for the bank's skills. Does not save.
/// A level that the skill does not have changes nothing.
void finishSkillLevel(const Skill& skill, int level);

} // namespace vemdrel
