// The particle types and shader filters that scenes, dialogs and widgets share.
#pragma once

namespace vemdrel {

inline constexpr const char* kWaterFilter = "filter.custom.water";
inline constexpr const char* kMonitorFilter = "filter.custom.monitor";

/// Once, at start-up.
void defineEffects();

} // namespace vemdrel
