// The results scene: it settles the match, celebrates or mourns, and offers home, a new rival or a rematch. After an
// ordinary match it also plays the rival, who chats, asks for another round or leaves as a person would.
#pragma once

#include "lib/kelvoEx.hpp"
#include "src/match/game.hpp"

namespace vemdrel {

class Contestant;
class Emitter;
class RewardAnimation;

class ReportScene : public Scene {
public:
    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override;
    void destroyScene() override { cancelRobotTimers(); }
    void androidBack() override;

private:
    /// A caption, an icon and an amount.
    struct AmountLine {
        Ref<Group> group;
        Ref<BitmapText> value;

        void show(double amount) const;
    };

    void buildBackground();
    void buildPortraits();
    void buildVerdict();
    static AmountLine buildAmountLine(double y, const std::string& caption, const std::string& icon, double iconSize);
    void buildButtons();
    void showUserPicture();
    void leaveTo(const std::string& sceneId);

    // In ending.cpp.
    bool prepareResult();
    void showPictureAnimation();
    /// False when the player has left meanwhile.
    bool playEnding();
    void crownWinner(Outcome outcome);
    void showTitle(const GameResult& result);
    void stampBankrupt();
    void showCombo(const std::string& text);
    void showWaysOut();

    // In rival.cpp.
    void playGeneralRobotAction();
    void askForRematch();
    void rivalLeave();
    void cancelRobotTimers();
    void showRematchNote(const std::string& text);
    void onRematchPress();
    void rematch();
    void startRematch();

    Ref<Group> bg;
    Ref<Emitter> winFlare, confetti;
    Ref<Contestant> pictureUser, pictureRival;
    Ref<Shape> line;
    Ref<ShadowLabel> labelTitle;
    Ref<Group> groupCombo;
    Ref<Shape> comboBox;
    Ref<Text> comboText;
    AmountLine groupGoldUser, groupExp;
    Ref<RoundButton> btnLeave, btnGameList, btnReamtch;
    Ref<Text> labelRematch;
    Ref<RewardAnimation> rewardAnimation;
    Ref<Group> groupBrokenUser;

    /// Where the wish for a rematch stands on both sides.
    struct Intentions {
        bool isRobotLeave = true;
        bool isRobotRematch = false;
        bool isRobotRematchRequestSend = false;
        bool isUserRematchRequestSend = false;
    } intent;
    Timer handleRobotAction, handleRobotLeave;

    std::string shownPicPath;
    Subscription saves;
};

} // namespace vemdrel
