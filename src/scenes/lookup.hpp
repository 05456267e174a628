// The pre-match scene: it fetches the questions, acts out a search for a rival, takes the entry fee and plays the
// versus intro. The match record is built before it is entered.
#pragma once

#include "lib/kelvoEx.hpp"

namespace vemdrel {

class LookupAnimation;
class PlayerPanel;
class Searcher;

class LookupScene : public Scene {
public:
    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override;
    void didExitScene() override;
    void destroyScene() override { cleanupRescouce(); }
    void androidBack() override;

private:
    void startLookup();
    void showRivalPanel();
    void playOpening();
    void cancelLookup();
    void showLookupError(const std::string& text);
    void cleanupRescouce() { handleLookupTimeout.cancel(); }

    Ref<Group> bg;
    Ref<Searcher> searcher;
    Ref<Image> iconAlert;
    Ref<ShadowLabel> labelDesc;
    Ref<RoundButton> btnCancel;
    Ref<PlayerPanel> panelUser, panelRival;
    Ref<LookupAnimation> lookupAnimation;

    bool isCancel = false;
    Timer handleLookupTimeout;
    Task reveal;
};

} // namespace vemdrel
