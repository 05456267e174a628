/*
 * Assigns newly constructed tables over the old ones, stages first.
 */
#include "src/data/tables.hpp"

namespace vemdrel {

void reloadTables() {
    *_STAGE = StageTable();
    *_BOSS = BossTable();
    *_TRAINING = TrainingTable();
    *_CHAT = ChatTable();
}

} // namespace vemdrel
