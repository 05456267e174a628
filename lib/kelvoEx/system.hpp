// Which kind of device the game is running on.
#pragma once

#include "platform/device.hpp"
#include "platform/phone.hpp"

namespace vemdrel {

enum class Os { android, ios };

/// A simulator counts as Android unless it simulates an iOS model.
inline Os _OS() { return phone->device.info().model.starts_with("iP") ? Os::ios : Os::android; }

inline bool _IS_SIMULATOR() { return phone->device.info().environment == "simulator"; }

/// This system's half of a setting that is given for both.
template <class Pair>
auto forThisOs(const Pair& pair) {
    return _OS() == Os::ios ? pair.ios : pair.android;
}

} // namespace vemdrel
