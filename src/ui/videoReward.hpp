// What the player sees of rewarded video: the offer before a clip, and the card that pays for it.
#pragma once

namespace vemdrel {

/// For as long as `_VUNGLE` lives.
void connectVideoDialogs();

} // namespace vemdrel
