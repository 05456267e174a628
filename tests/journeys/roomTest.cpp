// The match scene: its rounds, its chat, and the ways out of it.
#include "journey.hpp"

#include "src/data/_CHAT.hpp"
#include "src/match/_GM.hpp"
#include "src/player/_USER.hpp"
#include "src/scenes/reconnectRoom.hpp"
#include "src/scenes/room.hpp"
#include "src/ui/room/answerButton.hpp"

namespace vemdrel {
namespace {

using namespace testing;

/// The label that reads `text`, anywhere under `tree`.
const Text* findText(const Group& tree, const std::string& text) {
    // The pointer returned belongs to the tree and is good only while the label stays in it. The
    // text has to match exactly, and null means that no label has it.
    for (const Ref<DisplayObject>& part : tree.children()) {
        if (const auto* label = dynamic_cast<const Text*>(part.get()); label && label->text() == text) return label;
        if (const auto* group = dynamic_cast<const Group*>(part.get()))
            if (const Text* found = findText(*group, text)) return found;
    }
    return nullptr;
}

/// Four rounds of ten seconds. Option 1 is always right, and the rival's answers are the test's own.
class InRoom : public Journey {
protected:
    void SetUp() override {
        launch({.user = R"({"tutor": [1, 1, 1, 1, 1, 1]})", .startup = "home"});
        scene("home");
    }

    // Two characters stand for each round, the option and then the second: "12221212" has the
    // rival choose 1, 2, 1 and 1, each time at second 2. The answers are put in before the room
    // opens, and the quiz set comes with the match, so nothing has to be downloaded.
    void enter(const std::string& rivalAnswers = "12221212", SceneEffect effect = SceneEffect::wait, double time = 0) {
        const Quiz quiz{.c2 = "Letters", .q = "Which comes first?", .o = {"Alfa", "Bravo", "Charlie", "Delta"}, .a = 1};
        _GM->initGame({.stage = _GM->createStage(1), .rivalAI = Robot{.name = "Robin"}, .quizSet = QuizSet(4, quiz)});
        _GM->startPlay();
        game = _GM->game;
        game->ga = rivalAnswers;
        storyboard->gotoScene("room", effect, time);
    }

    void untilRound(int round) {
        waitFor("the round", [&] { return game->roundNow == round; });
    }

    // The countdown rises during a round, from 0 up to 10, so tick 3 comes after tick 2.
    void untilTick(int tick) {
        waitFor("the tick", [&] { return game->countdown == tick; });
    }

    void tapClock() {
        // The room has to be on top first, or the tap would land on a dialog that is still
        // closing.
        scene("room");
        tapAt(0, _TOP(50));
        scene("ui.dialog.giveup");
    }

    void stayAway(double seconds) {
        suspend();
        // The clock is moved while the game is suspended, so the game finds the difference only
        // when it returns. A negative number sets the clock back.
        clock(seconds);
        resume();
    }

    // Takes the option's own number, so button(1) is the right answer.
    static Vec2 button(int option) { return TestPhone::centerOf(*storyboard->getScene<Room>()->btnAns[option]); }

    // Keeps the match alive, so that its state can still be read after the report has opened.
    Ref<Game> game;
};

TEST_F(InRoom, AnswersAreRecordedWithTheirSecondAndTheRivalsComeOneTickLater) {
    enter();
    answer(Answer::right);
    untilTick(2);
    // The rival answered at second 2, and this becomes known only at tick 3.
    EXPECT_FALSE(game->isGuestActionUpdate);
    untilTick(3);
    EXPECT_TRUE(game->story.rival.isCorrect);
    wait(1000);
    // The answer at second 0 earns 200 points, and the one at second 2 earns 160.
    EXPECT_THAT(texts(), IsSupersetOf({"200", "160"}));

    untilRound(2);
    untilTick(4);
    tap("Alfa");
    // Only the first press of a round counts: the log below has option 1 for this round.
    tap("Bravo");
    until("Prize x 1.25");
    answer(Answer::wrong);
    until("Last question");
    answer(Answer::right);
    waitFor("the end", [&] { return game->roomStatus == RoomStatus::end; });
    // Option and second for each round: 10, 13, 20, 10. The press after tick 4 of round 2 is
    // logged with second 3, and the wrong option 2 stands in round 3.
    EXPECT_EQ(stored("game_log.es")["ha"], "10132010");
    EXPECT_EQ(_USER->correct, 3);
    EXPECT_EQ(_USER->wrong, 1);
    scene("report");
}

TEST_F(InRoom, ComboPrizeIsWhollyOnTheScreenWhileItsBandRests) {
    enter();
    answer(Answer::right);
    untilRound(2);
    answer(Answer::right);
    // The band comes to rest two seconds after it starts, and then leaves.
    wait(1990);
    const Text* hint = findText(*storyboard->displayScene, "Prize x 1.25");
    ASSERT_TRUE(hint && hint->isVisible);
    EXPECT_LE(hint->contentBounds().xMax, _W);
}

TEST_F(InRoom, TimeOutIsAMissThatNeitherALatePressNorAHeldFingerUndoes) {
    // The player never answers in time. The first press comes after tick 10, when the round is
    // lost, and must change neither the log nor the count of wrong answers.
    enter("N-121212");
    untilTick(10);
    wait(800);
    tap("Alfa");
    untilRound(2);
    EXPECT_EQ(game->ha, "--------");
    EXPECT_EQ(_USER->wrong, 1);
    EXPECT_EQ(handset().device.vibrations, 1);

    untilTick(10);
    // The finger goes down at the end of round 2 and is lifted in round 3. It must count for
    // neither of them.
    handset().touch(TouchEvent::Phase::began, button(1));
    untilRound(3);
    handset().touch(TouchEvent::Phase::ended, button(1));
    wait(1000);
    EXPECT_EQ(game->ha, "--------");
}

TEST_F(InRoom, PickedLineGoesIntoThePlayersBubble) {
    _USER->chat[4] = 1;
    enter();
    untilRound(1);
    tapAt(_LEFT(50), _TOP(50));
    scene("ui.dialog.chat");
    EXPECT_FALSE(sees(_CHAT->data[5]));
    back();
    scene("room");
    // Closing the dialog without a choice says nothing.
    EXPECT_FALSE(sees(_CHAT->data[4]));

    tapAt(0, -70);
    tap(_CHAT->data[4]);
    scene("room");
    EXPECT_TRUE(sees(_CHAT->data[4]));
    wait(6000);
    EXPECT_FALSE(sees(_CHAT->data[4]));
}

TEST_F(InRoom, TalkativeRivalReactsToWhoDidBetterUnlessSilenced) {
    const auto seesOneOf = [this](const std::vector<int>& phrases) {
        return std::ranges::any_of(phrases, [this](int id) { return shows(_CHAT->data[id]); });
    };
    // The rival is wrong in round 1 and right in rounds 2 and 3. With the player right, then
    // wrong, then right, the rival does worse, then better, then equally well, and each result has
    // its own list of phrases.
    enter("20101010");
    // At 100 the rival is certain to speak, so the test does not depend on chance.
    game->rivalAI->chatRate = 100;
    for (const auto& [which, phrases] : {std::pair{Answer::right, _CHAT->wrong}, {Answer::wrong, _CHAT->correct}}) {
        answer(which);
        wait(5800);
        EXPECT_TRUE(seesOneOf(phrases));
    }
    _USER->showChat = false;
    answer(Answer::right);
    wait(5800);
    EXPECT_FALSE(seesOneOf(_CHAT->draw));
}

TEST_F(InRoom, GivingUpEndsTheMatchInEveryPhase) {
    // Each entry brings a fresh match to another point, from before the first round to the
    // introduction of the second, where different timers may be running.
    const std::pair<const char*, Action> phases[] = {
        {"opening", [&] { wait(1700); }},
        {"intro", [&] { untilRound(1); }},
        {"countdown", [&] { untilTick(2); }},
        {"round end", [&] { answer(Answer::right), untilTick(3); }},
        {"next intro", [&] { answer(Answer::right), untilRound(2); }},
    };
    for (const auto& [phase, reach] : phases) {
        SCOPED_TRACE(phase);
        enter();
        reach();
        const std::pair stoppedAt{game->roundNow, game->countdown};
        tapClock();
        tap("Yes");
        scene("report");
        wait(10'000);
        EXPECT_EQ(game->roomStatus, RoomStatus::hostGiveup);
        // Ten seconds later neither the round nor the tick has moved, so giving up has stopped the
        // match whatever the phase.
        EXPECT_EQ(std::pair(game->roundNow, game->countdown), stoppedAt);
    }
    // One loss for each match given up, not two.
    EXPECT_EQ(stored("user.es")["lose"], std::size(phases));
}

TEST_F(InRoom, MatchGoesOnUnderTheGiveUpDialogAndClosesItAtTheEnd) {
    enter();
    untilRound(1);
    tapClock();
    tap("No");
    answer(Answer::right);
    // The dialog is left open this time. It does not pause the match, and must give way to the
    // report when the last round is over.
    tapClock();
    scene("report");
    EXPECT_EQ(game->roomStatus, RoomStatus::end);
    EXPECT_FALSE(sees("Give up?"));
}

TEST_F(InRoom, NineteenSecondsAwayAreForgivenButNotTwentyOrAClockSetBack) {
    // Both passes forgive 19 seconds first. The second absence, with the dialog open, is either
    // just long enough to count or makes the clock run backwards.
    for (const double seconds : {20, -1}) {
        enter();
        answer(Answer::right);
        stayAway(19);
        untilRound(2);
        tapClock();
        stayAway(seconds);
        scene("reconnectRoom");
        back();
        wait(20'000);
        // Neither the back key nor 20 more seconds let the interrupted match go on.
        EXPECT_EQ(game->roundNow, 2);
        EXPECT_EQ(game->roomStatus, RoomStatus::hostDisconnect);
        tap("End match");
        scene("report");
        EXPECT_TRUE(sees(_("比賽中斷")));
        EXPECT_TRUE(sees("I win by default!"));
        tap("Rematch");
        until("Your rival has left");
    }
    EXPECT_EQ(stored("user.es")["lose"], 2);
}

TEST_F(InRoom, InterruptionTitleTooLongForOneLineWrapsAtItsFullSize) {
    const std::string title = "The match was interrupted because you were away for far too long";
    enter();
    scene("room");
    // The title is set on the loaded scene before it is shown, so that its label is laid out with
    // the long text.
    std::static_pointer_cast<ReconnectRoom>(storyboard->loadScene("reconnectRoom"))->params.title = title;
    storyboard->gotoScene("reconnectRoom");
    scene("reconnectRoom");

    const Text* label = findText(*storyboard->displayScene, title);
    ASSERT_TRUE(label);
    EXPECT_GE(label->lineCount(), 2);
    EXPECT_LE(label->lineWidth(), _W - 20);
    // The label has to wrap and must not shrink to fit.
    EXPECT_EQ(label->style().fontSize, getFontSize() + 16);
}

TEST_F(InRoom, AbsenceCountsWhileThePreMatchSceneStillCoversTheRoom) {
    // Both moments lie within the 3000 ms of the scene change, one early and one near its end, so
    // the room has not been uncovered yet.
    for (const double ms : {1000, 2800}) {
        enter("12121212", SceneEffect::waitBack, 3000);
        wait(ms);
        stayAway(20);
        scene("reconnectRoom");
        wait(10'000);
        // The round never begins behind the interruption.
        EXPECT_EQ(game->countdown, 0);
    }
}

TEST_F(InRoom, MissingQuestionsAreFetchedOrThePlayerIsSentHome) {
    const auto enterWithoutQuestions = [] {
        _GM->initGame({.stage = _GM->createStage(1), .rivalAI = Robot{.name = "Robin"}});
        storyboard->gotoScene("room");
    };
    offline();
    enterWithoutQuestions();
    until(_("無法連線網路"));
    tap("OK");
    scene("home");

    online();
    enterWithoutQuestions();
    answer(Answer::right);
    // Read from _GM, because this match was not made by enter() and `game` does not point to it.
    EXPECT_TRUE(_GM->game->story.user.isCorrect);
    EXPECT_NE(_GM->game->ga, "--------");
}

} // namespace
} // namespace vemdrel
