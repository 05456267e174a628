// The first run: a short story under the night sky, and the choice between a social log-in and a guest start.
#pragma once

#include "lib/kelvoEx.hpp"

namespace vemdrel {

class Intro : public Scene {
public:
    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override { handleBg1.cancel(); }
    void destroyScene() override { handleWorking.cancel(); }
    void androidBack() override { phone->device.requestExit(); }

private:
    void buildStory();
    void buildButtons();
    void revealButtons();
    void fadeButtons(double alpha, double time);

    void loginGuest();
    /// The end of both ways in. It takes over the caller's count of the input lock.
    void gotoNextScene();
    void leave();

    void showLoading();
    void hideLoading();

    Ref<Group> bg;
    Ref<ShadowLabel> labelIntro;
    Ref<Text> labelHint;
    Ref<RoundButton> btnFacebook, btnGuest;
    Ref<Image> imgLoading;
    Ref<Shape> rectWhite;
    bool isButtonShowed = false;
    Timer handleWorking;
    Tween handleBg1;
};

} // namespace vemdrel
