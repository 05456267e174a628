// The first run: a short story under the night sky, and the choice between a social log-in and a guest start.
#pragma once

#include "lib/kelvoEx.hpp"
#include "src/ui/loadingGear.hpp"

namespace vemdrel {

class Intro : public Scene {
public:
    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override { handleBg1.cancel(); }
    void androidBack() override { phone->device.requestExit(); }

private:
    void buildStory();
    void buildButtons();
    void revealButtons();
    void fadeButtons(double alpha, double time);

    void loginFacebook();
    void loginGuest();
    /// The end of both ways in. It takes over the caller's count of the input lock.
    void gotoNextScene();
    void leave();

    Ref<Group> bg;
    Ref<ShadowLabel> labelIntro;
    Ref<RoundButton> btnFacebook, btnGuest;
    Ref<LoadingGear> imgLoading;
    Ref<Shape> rectWhite;
    bool isButtonShowed = false;
    Tween handleBg1;
};

} // namespace vemdrel
