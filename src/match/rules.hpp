// The owner of the game's tables, the player record, the question supply and the match manager.
#pragma once

#include "src/data/tables.hpp"
#include "src/match/_GM.hpp"
#include "src/match/_QUIZ.hpp"
#include "src/player/_USER.hpp"

namespace vemdrel {

/// Build it once the language is set; the framework and `_APP` must outlive it. The record starts as a new player's,
/// with `worker` already working on its jobs: `loadUser` and `worker->start` are the caller's.
class Rules {
public:
    Rules();
    ~Rules();

private:
    Provided<StageTable> stages{_STAGE};
    Provided<BossTable> bosses{_BOSS};
    Provided<CampaignTable> campaign{_CAMPAIGN};
    Provided<TrainingTable> skills{_TRAINING};
    Provided<ChatTable> phrases{_CHAT};
    Provided<AvatarTable> avatars{_AVATAR};
    Provided<Blacklist> blacklist{_BLACKLIST};
    Provided<UserEvents> events{userEvents};
    Provided<User> user{_USER};
    Provided<QuizSupply> questions{_QUIZ};
    Provided<GameManager> manager{_GM};
};

} // namespace vemdrel
