/*
 * Builds the forfeit notice, then before each showing fills in its texts and marks the match as
 * hostDisconnect. The results scene reads that mark and ends the match as forfeited, without the
 * rival's small talk.
 */
#include "src/scenes/reconnectRoom.hpp"

#include "src/match/_GM.hpp"
#include "src/match/testMatch.hpp"
#include "src/ui/missingQuestions.hpp"
#include "src/ui/statusBar.hpp"

namespace vemdrel {

void ReconnectRoom::createScene() {
    _IMG("img/bg/4.jpg", {.w = _W + 20, .h = _H + 20});
    _RECT({.y = -_CY / 2, .w = _W + 20, .h = 80, .bg = {255, 255, 255, 100}});
    labelTitle = _LABEL({.fontSize = getFontSize() + 16, .width = _W - 20}, {.y = -_CY / 2});
    _IMG("img/icon/alert.png", {.y = -40, .wh = 32});
    labelDesc = _LABEL({.fontSize = 16, .width = _W - 40}, {.y = 10});
    _ROUND_BUTTON({.text = _("結束比賽"),
                   .width = 200,
                   .height = 50,
                   .onRelease = [] { storyboard->gotoScene("report", SceneEffect::coverDownBack, 500); }},
                  {.y = 150});
}

void ReconnectRoom::willEnterScene() {
    if (_STATUSBAR) _STATUSBAR->hide(true);
    // Taking the params leaves them empty, so a later visit that sets none falls back to the
    // default texts.
    const auto [title, desc] = std::exchange(params, {});
    labelTitle->setText(title.value_or(_("比賽中斷")));
    labelDesc->setText(desc.value_or(_("離開超過 20 秒視同棄權")));
    // The lines below dereference the game, so a test match fills in when there is none.
    if (!_GM->game) {
        initTestMatch(4, false);
        _GM->game->roundNow = 3;
    }
    removeActionNotPlay(*_GM->game);
    _GM->game->roomStatus = RoomStatus::hostDisconnect;
}

/// The results need the questions. If they do not come, that scene tries again.
void ReconnectRoom::enterScene() { std::ignore = fetchMissingQuestions(); }

} // namespace vemdrel
