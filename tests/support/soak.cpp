/*
 * Multiplies a test's usual number of rounds by a scale from the environment and returns that many
 * consecutive seeds.
 */
#include "tests/support/soak.hpp"

#include <cstdlib>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace vemdrel {

std::vector<std::uint32_t> soakSeeds(int usualRounds) {
    const char* setting = std::getenv("VEMDREL_SOAK");
    std::istringstream numbers(setting ? setting : "1");
    int scale = 0;
    std::uint32_t first = 1;
    numbers >> scale;
    // "100" is used up by the scale, so seeds start at 1; in "100+5000" the plus is read as the
    // sign of 5000.
    if (!numbers.eof()) numbers >> first;
    if (!numbers || scale < 1) throw std::runtime_error("VEMDREL_SOAK must be SCALE or SCALE+FIRST_SEED");

    std::vector<std::uint32_t> seeds(static_cast<std::size_t>(usualRounds) * scale);
    std::iota(seeds.begin(), seeds.end(), first);
    return seeds;
}

} // namespace vemdrel
