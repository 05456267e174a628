// What a settled match may bring besides its gold: a new level, a beaten boss, and that boss's coffee gift.
#pragma once

namespace vemdrel {

class Dialog;
struct Boss;

/// Opens the card for the levels just gained. Its answer pays, and goes on to `showBoss`.
void showLevelup(int levelsGained);

/// The match is against a boss, and the player's wins on its stage have reached its goal.
bool isBossBeaten();
/// Marks, rewards and celebrates a beaten boss, once for each.
void showBoss();

/// Closes the dialog. For a boss that gives a coffee it then fetches a gift code, or else offers a consolation prize.
void claimBossGift(Dialog& dialog, const Boss& boss);

} // namespace vemdrel
