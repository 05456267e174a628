/*
 * Builds the self-test's screen and runs a group of checks for a button press. The checks append
 * to one shared report, which a run clears first and then puts on the label. The quick checks
 * finish within the press, while the backup and scoring checks start tasks that add their results
 * later.
 */
#include "src/dev/releaseCheck.hpp"

#include "src/_APP/_APP.hpp"
#include "src/player/_USER.hpp"

namespace vemdrel {
namespace {

/// The checks put absurd amounts into the record.
void saveBeginner() {
    _USER->lv = 1;
    _USER->exp = 0;
    _USER->gold = 200;
    saveUser();
}

void saveNewPlayer() {
    resetUser();
    saveUser();
}

} // namespace

void ReleaseCheck::createScene() {
    _RECT({.w = _W, .h = _H, .bg = "#000"});
    labelInternational = _LABEL({.fontSize = 11}, {.y = _TOP(20)});
    // Lower on a short screen, where the full report would reach the edition.
    labelText = _LABEL({.text = "START", .fontSize = 11, .width = _W - 40}, {.y = std::max(-100.0, _TOP(165))});

    const auto addButton = [](const std::string& text, double y, Action onRelease) {
        _ROUND_BUTTON({.text = text, .width = 150, .onRelease = std::move(onRelease)}, {.y = y});
    };
    addButton("測試同步", 80, guard([this] { runBackupCheck(); }));
    addButton("檢查", 120, guard([this] { runQuickChecks(); }));
    addButton("檢查分數加成", 160, guard([this] { runScoringCheck(); }));
    addButton("重設 _USER", 200, saveNewPlayer);
}

void ReleaseCheck::willEnterScene() {
    labelInternational->setText(_APP->international ? "國際版" : "台灣版");
    labelInternational->setColor(_APP->international ? Color{255, 255, 0} : Color{255, 255, 255});
}

void ReleaseCheck::runBackupCheck() {
    // The running task still appends to report, so a second press is ignored instead of clearing
    // it halfway.
    if (backupCheck.isActive()) return;
    report.clear();
    testSync();
    showReport();
    saveBeginner();
}

void ReleaseCheck::runQuickChecks() {
    report.clear();
    checkLevelup();
    checkGetRobotName();
    checkTutorQuiz();
    testDataFormat();
    testRestoreUser();
    checkAppInfo();
    showReport();
    // Comes after the last check, since the checks overwrite the saved record as well as the live
    // one.
    saveBeginner();
}

void ReleaseCheck::runScoringCheck() {
    if (scoringCheck.isActive()) return;
    report.clear();
    checkScorePlus();
    showReport();
}

} // namespace vemdrel
