// What the intro and the friends scene both make of a social log-in.
#pragma once

#include "lib/facebookEx.hpp"

namespace vemdrel {

/// The wrapper's part of `_APP`.
FacebookSettings facebookSettings();

/// Gives the record to the account, without saving. The next backup replaces whatever the cloud holds for it.
void bindUser(const SocialProfile& account);

/// What to tell the player of a failed `execLogin`; `otherwise` when nothing more exact can be said.
std::string loginErrorText(const ExecResult& failure, const std::string& otherwise);

} // namespace vemdrel
