#include "src/match/_GM.hpp"
#include "src/scenes/room.hpp"
#include "src/ui/room/answerButton.hpp"
#include "tests/drive/driver.hpp"

namespace vemdrel {

/// Returns once the match has taken the answer, 400 ms after the tap.
void Driver::answer(Answer which) {
    waitFor("the answer buttons to open",
            [] { return top() == "room" && locks() == 0 && storyboard->getScene<Room>()->isAwaitingAnswer(); });
    const auto game = _GM->game;
    const int right = _GM->getQuiz()->a;
    const auto button = storyboard->getScene<Room>()->btnAns[which == Answer::right ? right : right % 4 + 1];
    tapAt(button->x, button->y);
    waitFor("the answer to be taken", [&] { return game->isHostActionUpdate; });
}

} // namespace vemdrel
