// The eight skills and the levels in which they are trained. What a level does to the player is in player/skills.hpp.
#pragma once

#include "engine/service.hpp"
#include "src/data/cost.hpp"
#include "src/data/numbered.hpp"

#include <string>

namespace vemdrel {

/// The field of the player record that a skill sets.
enum class SkillEffect { scorePlus, bankLimit, chat, expPlus, goldPlus, expLosePlus, bankSpeed, expWinPlus };

/// A level is its own price: `gold`, `gem` and `time`.
struct SkillLevel : Cost {
    /// A percentage; for the chat skill, the phrases unlocked so far.
    int value = 0;
    /// Translated, with the value filled in.
    std::string desc;
};

struct Skill {
    int id = 0;
    /// The player level at which it opens.
    int lv = 0;
    /// Translated.
    std::string name;
    std::string icon;
    SkillEffect effect{};
    /// By level, from 1.
    Numbered<SkillLevel> def;

    /// The name, followed by " Lv.3" from the second level on.
    std::string title(int level) const;
};

struct TrainingTable {
    TrainingTable();

    /// By id, from 1.
    Numbered<Skill> data;
};

inline constinit Service<TrainingTable> _TRAINING;

} // namespace vemdrel
