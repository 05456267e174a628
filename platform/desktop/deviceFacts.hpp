// What the desktop says about itself, as a simulator or posing as a phone.
#pragma once

#include "engine/geometry.hpp"
#include "platform/device.hpp"

namespace vemdrel {

enum class DeviceKind { simulator, android, ios };

/// Every screen shows at least this much, in content units.
inline constexpr Vec2 kDesignArea{320, 480};

/// The user's locale as the environment names it, such as "zh_TW.UTF-8".
std::string systemLocale();

DeviceInfo deviceFacts(DeviceKind kind, Vec2 pixels, const std::string& locale);

} // namespace vemdrel
