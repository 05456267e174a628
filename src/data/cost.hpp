// The price of an entry fee, a training or a boost.
#pragma once

namespace vemdrel {

struct Cost {
    double gold = 0;
    double gem = 0;
    /// Seconds of training.
    double time = 0;
};

} // namespace vemdrel
