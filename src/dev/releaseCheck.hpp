// The self-test before a release: the rules, the stored formats and the build's switches, on the live player record.
#pragma once

#include "lib/kelvoEx.hpp"

namespace vemdrel {

class ReleaseCheck : public Scene {
public:
    void createScene() override;
    void willEnterScene() override;

private:
    void runBackupCheck();
    void runQuickChecks();
    void runScoringCheck();
    void showReport() { labelText->setText(report); }

    /// Each adds its heading to the report, and then its pass mark or its first failure.
    void checkLevelup();
    void checkGetRobotName();
    void checkTutorQuiz();
    void testDataFormat();
    void testRestoreUser();
    void checkAppInfo();
    /// These two start a task, which shows the report when it ends.
    void checkScorePlus();
    void testSync();

    /// Ends a check's entry.
    void conclude(const std::optional<std::string>& failure) { report += failure.value_or(" PASS") + "\n"; }
    void conclude(bool hasPassed, const std::string& failure) {
        conclude(hasPassed ? std::nullopt : std::optional(failure));
    }

    std::string report;
    Ref<Text> labelInternational, labelText;
    Task scoringCheck, backupCheck;
};

} // namespace vemdrel
