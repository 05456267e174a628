#include "src/scenes/reconnectRoom.hpp"

#include "src/match/_GM.hpp"
#include "src/match/testMatch.hpp"
#include "src/ui/missingQuestions.hpp"
#include "src/ui/statusBar.hpp"

namespace vemdrel {

void ReconnectRoom::createScene() {
    _IMG("img/bg/4.jpg", {.w = _W + 20, .h = _H + 20});
    _RECT({.y = -_CY / 2, .w = _W + 20, .h = 80, .bg = {255, 255, 255, 100}});
    _LABEL({.text = _("比賽中斷"), .fontSize = getFontSize() + 16, .maxWidth = _W - 20}, {.y = -_CY / 2});
    _IMG("img/icon/alert.png", {.y = -40, .wh = 32});
    _LABEL({.text = _("離開超過 20 秒視同棄權"), .fontSize = 16, .width = _W - 40}, {.y = 10});
    _ROUND_BUTTON({.text = _("結束比賽"),
                   .width = 200,
                   .height = 50,
                   .onRelease = [] { storyboard->gotoScene("report", SceneEffect::coverDownBack, 500); }},
                  {.y = 150});
}

void ReconnectRoom::willEnterScene() {
    if (_STATUSBAR) _STATUSBAR->hide(true);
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
