// The simulator's video clip: a black screen with a button for each way that a clip can end.
#pragma once

#include "lib/kelvoEx.hpp"

namespace vemdrel {

/// Shown with the video service's count of the input lock, which it lifts while its buttons are up.
class FakeAdsDialog : public Scene {
public:
    void createScene() override;
    void willEnterScene() override { dialog->y = _H; }
    void enterScene() override;
    void exitScene() override;

private:
    void addEnding(const std::string& text, double x, bool isCompletedView);

    Ref<Group> dialog;
};

} // namespace vemdrel
