// The match that a developer gets on opening a match's scene directly.
#pragma once

namespace vemdrel {

/// A robot plays the player's side too. The record has no questions yet.
void initTestMatch(int stageID, bool isRivalBoss);

} // namespace vemdrel
