// The match: an opening, then one question a round against the clock and a rival whose answers are scripted.
#pragma once

#include "lib/kelvoEx.hpp"
#include "src/match/game.hpp"

namespace vemdrel {

class AnswerButton;
class CategoryTag;
class ComboBanner;
class RoomPortrait;
class QuestionLabel;
class RoundClock;
class ScoreBar;
class SpeedLines;
class ThinkingIcon;

/// All that it shows and changes lives in the match record of `_GM`.
class Room : public Scene {
public:
    /// By option number.
    Numbered<Ref<AnswerButton>> btnAns;
    Ref<QuestionLabel> labelQuestion;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override;
    void didExitScene() override;
    void applicationSuspend() override;
    void applicationResume() override;

    /// Opens the countdown for a rival who is late, or only sets its number while it is open.
    static void showDialogWaitRival(double seconds);

    /// The buttons are open.
    bool isAwaitingAnswer() const { return !coverAnswer->isHitTestable; }

private:
    /// What each side has on screen.
    struct Seat {
        Ref<RoomPortrait> picture;
        Ref<ScoreBar> scoreBar;
        /// Put on the button that the side chose.
        Ref<Image> imgYes, imgNo;
    };

    // layout.cpp
    void addSponsor();
    void addPortraits();
    /// The action of whatever opens the chat picker.
    Action chatting();
    void addQuestion(double lineY);
    void addAnswers(double buttonHeight);
    void addEffects();

    // entry.cpp
    static bool isTutorMatch();
    void clearLastMatch();
    void dressForMatch();
    void waitInTheWings();
    void showOpening();

    // round.cpp
    void startRound(int round = 1);
    void playRound();
    void playRoundBegin();
    void setQuestion(const Quiz& quiz);
    void announceRound();
    void revealQuestion(const Quiz& quiz);
    void openButtons(const Quiz& quiz);
    void tick(int number);
    void playRoundEnd();
    void singleOutRightAnswer();

    // answers.cpp
    void pressAnswer(int option);
    void setUserAnswer(int option);
    void checkActionUpdate(Side side);
    void showUserAnswer(std::optional<int> option);
    void showCombo();
    void flashRed();
    void showRivalAnswer();
    void showVerdict(Side side);
    void showAnswerIcon(Side side);
    void placeMark(Side side);
    void hideMarks();

    // chat.cpp
    void showTutorHint();
    void remarkWhileThinking();
    void reactToAnswers();
    void letRivalSay(int phrase, int soonest, int latest);

    // leaving.cpp
    void askToGiveUp();
    void cleanupRescouce();
    void leaveFor(const std::string& scene, SceneEffect effect, double time);

    Seat& seat(Side side) { return side == Side::user ? user : rival; }

    Seat user, rival;
    Ref<Image> backgroundImg, backgroundFilter;
    Ref<Image> imgVendor;
    Ref<Shape> rectVender;
    Ref<Text> labelVendor;
    Ref<ShadowLabel> labelRound, labelRoundPlus;
    Ref<CategoryTag> labelCategory;
    Ref<ThinkingIcon> thinking;
    Ref<ComboBanner> combo;
    Ref<RoundClock> clock;
    Ref<SpeedLines> speedLine;
    /// Never seen. The buttons are locked while it is hit-testable.
    Ref<Shape> coverAnswer;
    Ref<Shape> coverWrong;
    Ref<Sprite> answerAnimation;

    /// The player's longest run so far, which sizes the flash of a press.
    int comboMax = 1;
    /// No round may start any more.
    bool isMatchOver = false;
    Task coPlayRound, coplayRoundEnd;
};

} // namespace vemdrel
