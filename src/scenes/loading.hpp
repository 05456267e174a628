// The first scene of every start: it readies the player record and the game, and leads on to the intro or the hub.
#pragma once

#include "lib/kelvoEx.hpp"
#include "lib/ui/_PROGRESS.hpp"

namespace vemdrel {

class Loading : public Scene {
public:
    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void androidBack() override;

private:
    void fadeInLogoAndBar();
    void showProgress(double value);

    void showVersionUpdate();
    void showGetCodeError();
    /// A notice that nothing in the game leads away from.
    void showWall(const std::string& text, double fontSize, const std::string& buttonText, double buttonWidth,
                  Action onRelease);

    Ref<Image> logo;
    Ref<Progress> progress;
    Ref<Group> wall;
};

} // namespace vemdrel
