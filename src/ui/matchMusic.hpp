// The music of a match, which the pre-match scene starts and the match scene carries on.
#pragma once

namespace vemdrel {

void loadMatchMusic();
/// The stage's own piece, or else the usual one for a boss or an ordinary rival.
void playMatchMusic();

} // namespace vemdrel
