// The social log-in test: a developer puts the account into three states, and the scene checks what each reports.
#pragma once

#include "lib/kelvoEx.hpp"

namespace vemdrel {

struct ExecResult;

class TestFacebook : public Scene {
public:
    void createScene() override;
    void willEnterScene() override;

private:
    void goToCase(int number);
    void showTestCaseScreen();
    void execLogin();
    void chackTestCase(const ExecResult& result);

    /// From 1. There is nothing to run beyond the last.
    int testCase = 0;
    Task handleLogin;
    Ref<Text> lblTitle, lblDesc, lblError;
    Ref<RoundButton> btnExec;
};

} // namespace vemdrel
