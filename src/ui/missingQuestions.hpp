// What the match's scenes do about a match record that reaches them without its questions.
#pragma once

#include "engine/handle.hpp"

namespace vemdrel {

/// True when the match has its questions, at once or after fetching them; `onFetched` runs only in the second case.
/// A failure shows the device's alert. Waits, so call it inside a task.
[[nodiscard]] bool fetchMissingQuestions(const Action& onFetched = {});

/// The way out for a scene that cannot go on without them: it drops every count of the input lock. Waits for the change
/// to that scene to end, so call it inside a task.
void leaveForHome();

} // namespace vemdrel
