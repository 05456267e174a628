// All the content tables.
#pragma once

#include "src/data/_AVATAR.hpp"
#include "src/data/_BLACKLIST.hpp"
#include "src/data/_BOSS.hpp"
#include "src/data/_CHAT.hpp"
#include "src/data/_STAGE.hpp"
#include "src/data/_TRAINING.hpp"
#include "src/data/campaign.hpp"

namespace vemdrel {

/// Rebuilds the stages, bosses, skills and phrases in the active language. Keep ids or copies across it, not rows.
void reloadTables();

} // namespace vemdrel
