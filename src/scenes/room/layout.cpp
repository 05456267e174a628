/*
 * Builds the parts of the room and leaves their content to later steps: dressForMatch fills in
 * pictures and names, and setQuestion the texts of each round. Most vertical sizes follow from
 * barHeight, 48 percent of _H, which fixes the score bars, the answer buttons and the line of the
 * question. Presses are wired up here too, to pressAnswer, askToGiveUp and the chat dialog.
 */
#include "src/scenes/room.hpp"
#include "src/ui/dialog/chat.hpp"
#include "src/ui/matchMusic.hpp"
#include "src/ui/room/answerButton.hpp"
#include "src/ui/room/clock.hpp"
#include "src/ui/room/combo.hpp"
#include "src/ui/room/labelCategory.hpp"
#include "src/ui/room/labelQuestion.hpp"
#include "src/ui/room/portrait.hpp"
#include "src/ui/room/scoreBar.hpp"
#include "src/ui/room/speedLine.hpp"
#include "src/ui/room/thinking.hpp"

namespace vemdrel {

void Room::createScene() {
    loadMatchMusic();
    for (const std::string name : {"hit", "user_wrong", "user_correct", "rival_wrong", "rival_correct"})
        loadSound(name, "sound/" + name + ".mp3");

    backgroundImg = _IMG({}, {.w = _MW, .h = _MH});
    backgroundFilter = _IMG({}, {.w = _W, .h = _H});
    _IMG("img/ui/glow.png", {.y = _TOP(80), .alpha = 0.25, .blendMode = BlendMode::add});
    // With _H at 500 the bars are 240 high, the question line lies 190 from the top, and each
    // answer button is 50 high.
    const double barHeight = 0.48 * _H;
    user.scoreBar = _UI<ScoreBar>({.height = barHeight}, {.bottom = _BOTTOM(30)});
    rival.scoreBar = _UI<ScoreBar>({.height = barHeight}, {.bottom = _BOTTOM(30)});
    addSponsor();
    addPortraits();
    const double questionY = _TOP(60 + (_H - 60 - barHeight) / 2 + 30);
    addQuestion(questionY);
    addAnswers((barHeight - 40) / 4);
    combo = _UI<ComboBanner>({.y = _TOP(180)});
    clock = _UI<RoundClock>({.y = _TOP(50), .onRelease = guard([this] { askToGiveUp(); })});
    addEffects();
}

void Room::addSponsor() {
    imgVendor = _IMG({}, {.y = _TOP(125)});
    rectVender = _ROUND_RECT({}, {.y = _BOTTOM(20), .w = 190, .h = 20, .bg = {0, 0, 0, 190}});
    labelVendor = _LABEL({.fontSize = getFontSize() - 3, .maxWidth = 180}, {.y = _BOTTOM(20)});
}

void Room::addPortraits() {
    // Only the player's own portrait opens the chat; the rival's gets no action.
    user.picture = _UI<RoomPortrait>({.side = ChatBubble::Style::left}, {.scale = 0.7, .onRelease = chatting()});
    rival.picture = _UI<RoomPortrait>({.side = ChatBubble::Style::right}, {.scale = 0.7});
    rival.picture->flipImg();
    thinking = _UI<ThinkingIcon>({.x = _RIGHT(16), .y = _TOP(18), .isVisible = false});
}

// The portrait is looked up when the press comes, not when the action is made. That matters
// because addPortraits calls this while user.picture is still being built.
Action Room::chatting() {
    return guard([this] { openChat(user.picture->chatBubble); });
}

void Room::addQuestion(double lineY) {
    const Color shadow{0, 0, 0, 80};
    labelQuestion = _UI<QuestionLabel>({.y = lineY});
    labelRound = _SHADOW_LABEL({.fontSize = getFontSize() + _("room_label_round_size_plus", 31.0),
                                .maxWidth = _W - 40,
                                .shadowColor = shadow,
                                .shadowOffset = {0, 3}},
                               {.y = lineY});
    labelCategory = _UI<CategoryTag>({.y = lineY - 45});
    labelRoundPlus = _SHADOW_LABEL({.text = _("分數 2 倍"), .fontSize = getFontSize() + 7, .shadowColor = shadow},
                                   {.y = lineY + 40});
    // An undrawn strip around the question that opens the chat as well. isHitTestable keeps it
    // open to presses although it is invisible.
    _RECT({.y = lineY, .w = _W, .h = 120, .isVisible = false, .isHitTestable = true, .onRelease = chatting()});
}

void Room::addAnswers(double buttonHeight) {
    // The buttons are appended in order, so btnAns[option] counts from 1, as the round code
    // expects. With buttons 50 high, option 1 is centred 225 above the bottom and option 4 at 75.
    for (int option = 1; option <= 4; ++option)
        btnAns.append(_UI<AnswerButton>(
            {.size = {_W - 100, buttonHeight}, .onRelease = guard([this, option] { pressAnswer(option); })},
            {.y = _BOTTOM(50 + (4.5 - option) * buttonHeight)}));
    for (Seat* side : {&user, &rival}) {
        side->imgYes = _IMG("img/icon/button_icon_right.png", {.wh = 24});
        side->imgNo = _IMG("img/icon/button_icon_wrong.png", {.wh = 24});
    }
    // Spans the same area as the four buttons, from 50 above the bottom upwards, so a change to
    // their placement has to be repeated here.
    coverAnswer = _RECT({.bottom = _BOTTOM(50), .w = _W, .h = 4 * buttonHeight, .isVisible = false, .noTouch = true});
}

void Room::addEffects() {
    speedLine = _UI<SpeedLines>();
    // Not hidden at creation: clearLastMatch does that before the scene is entered.
    coverWrong = _RECT({.w = _W, .h = _H, .bg = "#f44", .blendMode = BlendMode::add});
    answerAnimation = add(std::make_shared<Sprite>(
        Sheet{.texture = loadImage("img/ui/light_001.png"), .frameSize = {192, 192}, .frames = 25, .time = 500}));
    set(answerAnimation, {.blendMode = BlendMode::add, .isVisible = false});
}

} // namespace vemdrel
