// The ids of the two jobs that a player can have with the worker.
#pragma once

namespace vemdrel {

inline constexpr const char* kBankJob = "bankWork";
/// Spelled as the records in the field have it.
inline constexpr const char* kTrainingJob = "traningWork";

} // namespace vemdrel
