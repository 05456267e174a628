/*
 * Fills the rival's speech bubble: a tutor hint chosen by round, stray remarks while it thinks,
 * and a reaction once the two answers can be compared. The last two pick a phrase index from one
 * of the pools in _CHAT and hand it to letRivalSay, which looks up the text and shows it after a
 * random delay, unless the player has turned chat off.
 */
#include "src/data/_CHAT.hpp"
#include "src/match/_GM.hpp"
#include "src/player/_USER.hpp"
#include "src/scenes/room.hpp"
#include "src/ui/room/portrait.hpp"

namespace vemdrel {
namespace {

int rivalChatRate() { return _GM->game->rivalAI ? _GM->game->rivalAI->chatRate : 0; }

bool oneIn(int chances) { return dice(1, chances) == chances; }

} // namespace

void Room::showTutorHint() {
    const Numbered<std::string> hints{_("回答要對也要快"), _("點頭像可以對話"), _("左右兩邊是總分"),
                                      _("連續答對有獎勵"), _("把握最後逆轉機會")};
    const std::string* hint = hints.find(_GM->game->roundNow);
    rival.picture->chatBubble->show(hint ? *hint : "");
}

void Room::remarkWhileThinking() {
    if (isTutorMatch() || rivalChatRate() == 0 || !oneIn(20)) return;
    int phrase = pick(_CHAT->correct);
    // Of the one call in 20 that gets this far, one in 20 changes pool, so a losing or drawn
    // phrase comes about once in 400 calls.
    if (oneIn(20)) phrase = pick(oneIn(5) ? _CHAT->wrong : _CHAT->draw);
    letRivalSay(phrase, 0, 500);
}

/// A player who has not answered yet counts as wrong.
void Room::reactToAnswers() {
    // With a rate of 30, rolls of 31 to 100 stay silent.
    if (rivalChatRate() == 0 || dice(1, 100) > rivalChatRate()) return;
    const Story& story = _GM->game->story;
    const auto& phrases = story.rival.isCorrect == story.user.isCorrect ? _CHAT->draw
                          : story.rival.isCorrect                       ? _CHAT->correct
                                                                        : _CHAT->wrong;
    letRivalSay(pick(phrases), 3000, 5000);
}

void Room::letRivalSay(int phrase, int soonest, int latest) {
    if (!_USER->showChat) return;
    delay(dice(soonest, latest), guard([this, line = _CHAT->data[phrase]] { rival.picture->chatBubble->show(line); }));
}

} // namespace vemdrel
