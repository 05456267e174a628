/*
 * Starts a match record with the stage and two robots; scorePlus 0 leaves the player's side
 * without a bonus.
 */
#include "src/match/testMatch.hpp"

#include "src/match/_GM.hpp"

namespace vemdrel {

void initTestMatch(int stageID, bool isRivalBoss) {
    _GM->initGame({.stage = _GM->createStage(stageID),
                   .rivalAI = createAI({.stageID = stageID, .isBoss = isRivalBoss}),
                   .userAI = createAI({.stageID = stageID, .name = "xxx", .scorePlus = 0})});
}

} // namespace vemdrel
