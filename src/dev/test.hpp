// The test bench: buttons that open the dialogs with sample data, play the match's effects and check the tables.
#pragma once

#include "lib/kelvoEx.hpp"

namespace vemdrel {

class ComboBanner;
class LookupAnimation;
class RewardAnimation;
struct Stage;

class TestBench : public Scene {
public:
    void createScene() override;
    void willEnterScene() override;
    void androidBack() override;
    void applicationSuspend() override { vemdrel::alert("applicationSuspend"); }
    void applicationResume() override { vemdrel::alert("applicationResume"); }

private:
    /// Goes through 50, 1000 and on up, so that each rate of coins is seen.
    class AmountCycle {
    public:
        double next();

    private:
        std::size_t taken = 0;
    };

    void addButtons();

    static void boostJob();
    void finishJob();
    void levelup();
    static void giveup();
    void boss();
    void bossPass();
    static void help();
    static void chat();
    static void settings();
    static void exchange();
    static void profile();
    static void alert();
    static void rating();
    static void leaveGame();
    void testDialogCollect();
    static void testDialogGiftList();
    const Stage& nextBossStage();

    void testSpeedLine();
    void testLookupAnimatio();
    void testRewardAnimation();
    void showCombo();
    static void testDropAnimation();
    static void testAds();
    static void testRelaod();
    static void testReconnectRoom();
    void showAmount(double amount);

    void testQuizCounter();
    /// True when every stage's boss answers within the stage's time.
    static bool testBoss();
    static void testBlacklist();

    Ref<Text> labelNumber;
    Ref<LookupAnimation> lookupAnimation;
    Ref<RewardAnimation> rewardAnimation;
    Ref<ComboBanner> combo;

    /// What the last press showed.
    int stageID = 1, skillID = 0, level = 1, comboRun = 1;
    bool wasGemCard = false;
    AmountCycle entryAmounts, resultAmounts;
    /// A press is ignored while the task of its button runs.
    Task entryCoins, resultCoins, stressTest;
};

} // namespace vemdrel
