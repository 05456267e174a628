// The large buttons by which a player comes in.
#pragma once

#include "lib/ui/_ROUND_BUTTON.hpp"

namespace vemdrel {

Ref<RoundButton> loginButton(const std::string& text, Color color, Action onRelease, const SetOptions& placement);
Ref<RoundButton> facebookButton(Action onRelease, const SetOptions& placement);

} // namespace vemdrel
