// How many seeded rounds a test plays. VEMDREL_SOAK=100 plays a hundred times as many, and VEMDREL_SOAK=100+5000 does
// so from seed 5000 on. A failure names its seed, so VEMDREL_SOAK=1+SEED repeats it.
#pragma once

#include <cstdint>
#include <vector>

namespace vemdrel {

std::vector<std::uint32_t> soakSeeds(int usualRounds);

} // namespace vemdrel
