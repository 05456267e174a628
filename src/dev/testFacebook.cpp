/*
 * Walks a developer through three account states and compares each log-in with what that state
 * should give. `findCase` turns a number into a title, instructions and an expectation; `goToCase`
 * stores the number and redraws the screen. `execLogin` runs the log-in in a task and hands its
 * result to `chackTestCase`, which looks the case up again by `testCase`. A result is therefore
 * judged by the case that is current when it arrives.
 */
#include "src/dev/testFacebook.hpp"

#include "lib/facebookEx.hpp"
#include "lib/kelvoEx/text.hpp"
#include "src/_APP/_APP.hpp"

namespace vemdrel {
namespace {

using enum ExecError;

constexpr const char* kApiExplorerUrl = "https://developers.social.example.com/tools/explorer/200000000000001/";
constexpr const char* kAppSettingsUrl = "https://social.example.com/settings?tab=applications";

// The defaults describe a log-in that succeeds: no error and no need to log in again. The
// authorised case passes `{}` and relies on them.
struct Expectation {
    bool isError = false;
    ExecError error = none;
    /// Not compared when left out.
    std::optional<std::string> permission;
    bool shouldRelogin = false;
};

struct TestCase {
    std::string title, instructions;
    Expectation expected;
};

std::string heading(const char* text) { return fmt::format("* {}\n", text); }

// Every line ends with a newline, as a heading does, so the pieces can be joined with `+` in any
// order.
std::string steps(std::initializer_list<const char*> texts) {
    std::string lines;
    for (const char* text : texts) lines += fmt::format("    * {}\n", text);
    return lines;
}

/// For the two cases that begin with an account that does not know the game.
std::string freshAccountInstructions(const std::string& tokenSteps, const char* deviceStep) {
    // `tokenSteps` continues the simulator's list, so it must come already formatted by `steps`.
    // `deviceStep` is bare text and gets its bullet here.
    return trimr(heading("模擬器:") + steps({"開啟Graph API 工具", "點 Get Token 按鈕", "點 Get User Access Token"}) +
                 tokenSteps + heading("實機:") + steps({"開啟應用程式設定", "搜尋APP名稱", "點右上角的 X 移除 APP"}) +
                 heading("開始測試") + steps({"若為模擬器，不會出現登入視窗", deviceStep}));
}

// The expected error depends on where the test runs. The simulator opens no log-in window, so
// there the request for permissions fails; on a device the tester is told to cancel the window.
TestCase unauthorised() {
    return {"測試尚未認證狀態",
            freshAccountInstructions(steps({"點 clear 按鈕"}), "若為實機，請取消登入視窗"),
            {.isError = true,
             .error = _IS_SIMULATOR() ? get_online_permissions_failed : login_cancelled,
             .shouldRelogin = true}};
}

TestCase authorised() {
    const std::string tokenSteps = steps({"勾選 user_friends", "點 Get Access Token 按鈕", "將 token 貼到 _APP"});
    return {"測試認證成功狀態", freshAccountInstructions(tokenSteps, "若為實機，請確實登入"), {}};
}

// The one case that names a permission, so that a failure over some other permission does not
// pass.
TestCase partlyAuthorised() {
    return {"測試授權不完整",
            heading("模擬器:") + steps({"開啟Graph API 工具", "移除 user_friends 權限"}) + heading("實機:") +
                steps({"開啟應用程式設定", "搜尋APP名稱", "取消勾選 朋友名單"}) + heading("開始測試"),
            {.isError = true,
             .error = check_online_permissions_failed,
             .permission = "user_friends",
             .shouldRelogin = true}};
}

// An empty result for any other number is what tells the screen that there is no case to show.
std::optional<TestCase> findCase(int number) {
    switch (number) {
    case 1: return unauthorised();
    case 2: return authorised();
    case 3: return partlyAuthorised();
    default: return {};
    }
}

// Gives the first mismatch only, with the received value before the expected one: a log-in that
// succeeds where an error was expected gives "isError:false~=true". Empty means that all matched.
std::optional<std::string> firstDifference(const ExecResult& result, const Expectation& expected) {
    if (result.isError != expected.isError) return fmt::format("isError:{}~={}", result.isError, expected.isError);
    if (result.error != expected.error)
        return fmt::format("error:{}~={}", errorCode(result.error), errorCode(expected.error));
    // An expected permission that came back empty is printed as "nil", so that the message does
    // not show a blank.
    if (expected.permission && result.permission != *expected.permission)
        return fmt::format("permission:{}~={}", result.permission.empty() ? "nil" : result.permission,
                           *expected.permission);
    // This flag lives in the shared service and not in the result, so it has to be compared before
    // another log-in can change it.
    if (facebookEx->shouldRelogin != expected.shouldRelogin)
        return fmt::format("shouldRelogin~={}", expected.shouldRelogin);
    return {};
}

// A failure is logged and shown here, so the caller has only success left to announce.
bool assertResult(const ExecResult& result, const Expectation& expected) {
    const auto difference = firstDifference(result, expected);
    if (!difference) return true;
    const std::string message = "測試失敗:" + *difference;
    writeLog(message);
    alert(message);
    return false;
}

// The button keeps the bare pointer, so `url` must outlive it. Both callers pass string literals,
// which last as long as the program.
void addLink(const std::string& text, const char* url, double x) {
    _ROUND_BUTTON({.text = text, .fontSize = 13, .width = 130, .onRelease = [url] { phone->device.openUrl(url); }},
                  {.x = x, .y = 75});
}

} // namespace

void TestFacebook::createScene() {
    _RECT({.w = _W, .h = _H, .bg = "#000"});
    lblTitle = _LABEL({}, {.y = -220});
    lblDesc = _LABEL({.fontSize = 11, .align = Align::left, .width = 270}, {.y = -180, .anchor = {0.5, 0}});
    lblError = _LABEL({.fontSize = 13, .align = Align::left, .width = 270}, {.y = 200});

    addLink("Graph API 工具", kApiExplorerUrl, -70);
    addLink("應用程式設定", kAppSettingsUrl, 70);
    btnExec = _ROUND_BUTTON(
        {.text = "開始測試", .fontSize = 18, .width = 270, .height = 36, .onRelease = guard([this] { execLogin(); })},
        {.y = 118});
    _ROUND_BUTTON({.text = "上一步", .width = 130, .onRelease = guard([this] { goToCase(testCase - 1); })},
                  {.x = -70, .y = 161});
    _ROUND_BUTTON({.text = "下一步", .width = 130, .onRelease = guard([this] { goToCase(testCase + 1); })},
                  {.x = 70, .y = 161});
}

void TestFacebook::willEnterScene() {
    _APP->debug = frameworkSettings->debug = true;
    // Each entry opens on the last case, whichever one was on screen before. The first two are
    // reached with the back button.
    goToCase(3);
}

void TestFacebook::goToCase(int number) {
    // Refused before the number is stored, so the current case stays. There is no upper limit
    // here: 4 is stored too, and `showTestCaseScreen` then hides the case.
    if (number < 1) return alert("沒有上一步");
    testCase = number;
    showTestCaseScreen();
}

void TestFacebook::showTestCaseScreen() {
    const auto shown = findCase(testCase);
    // The start button is hidden along with the texts, so that no log-in begins without an
    // expectation to compare it with. The two step buttons stay, as they are the way back.
    lblTitle->isVisible = lblDesc->isVisible = btnExec->isVisible = shown.has_value();
    if (!shown) return;
    lblTitle->setText(shown->title);
    lblDesc->setText(shown->instructions);
}

void TestFacebook::execLogin() {
    // A press during a log-in is ignored, so two results cannot arrive for one case at the same
    // time.
    if (!handleLogin.isActive()) handleLogin = _SYNC(guard([this] { chackTestCase(facebookEx->execLogin()); }));
}

void TestFacebook::chackTestCase(const ExecResult& result) {
    const std::string code = errorCode(result.error);
    echo("[testFacebook] isError={} error={} permission={} lastError={}", result.isError, code, result.permission,
         result.lastError);
    // An empty code is shown in words, so that it can be told from a label that was not set yet.
    lblError->setText("錯誤代碼:" + (code.empty() ? "空字串" : code));
    // `assertResult` raises its own alert on a mismatch, so a run shows either the failure or the
    // pass, not both.
    if (const auto current = findCase(testCase); current && assertResult(result, current->expected)) alert("測試通過");
}

} // namespace vemdrel
