/*
 * Keeps the level reached in each skill and turns a level's value into the player's bonuses.
 * Levels count from 1, and nextSkillLevel looks up the one after the level recorded.
 * finishSkillLevel records a level and hands it to onFinished, which writes the matching field of
 * the shared player record.
 */
#include "src/player/skills.hpp"

#include "src/data/_CHAT.hpp"
#include "src/player/_USER.hpp"

namespace vemdrel {

namespace {

/// A level sets its field; it does not add to what the level before gave.
void onFinished(const Skill& skill, int level) {
    User& user = *_USER;
    // The value is a percentage: 25 gives 0.25, and a bank limit of 1.25 times the first one.
    const double fraction = skill.def[level].value / 100.0;
    switch (skill.effect) {
    case SkillEffect::scorePlus: user.scorePlus = fraction; break;
    case SkillEffect::expPlus: user.expPlus = fraction; break;
    case SkillEffect::goldPlus: user.goldPlus = fraction; break;
    case SkillEffect::expLosePlus: user.expLosePlus = fraction; break;
    case SkillEffect::expWinPlus: user.expWinPlus = fraction; break;
    case SkillEffect::bankLimit:
        user.bankLimit = User::kFirstBankLimit * (1 + fraction);
        userEvents->bankUpgraded.emit();
        break;
    case SkillEffect::bankSpeed:
        // In percent, so that the seconds come out whole.
        user.bankSpeed = User::kFirstBankSpeed * (100 - skill.def[level].value) / 100;
        userEvents->bankUpgraded.emit();
        break;
    case SkillEffect::chat:
        // Level 1 opens the phrases listed at kFreePhrases itself. Phrases are switched on and
        // none off, so here the levels do add up.
        for (const int id : _CHAT->phrasesAt(ChatTable::kFreePhrases + level - 1)) user.chat[id] = 1;
        break;
    }
}

} // namespace

const SkillLevel* nextSkillLevel(const Skill& skill) {
    const int reached = _USER->training[skill.id];
    return reached < skill.def.size() ? skill.def.find(reached + 1) : nullptr;
}

void finishSkillLevel(const Skill& skill, int level) {
    if (!skill.def.has(level)) return;
    _USER->training[skill.id] = level;
    onFinished(skill, level);
}

} // namespace vemdrel
