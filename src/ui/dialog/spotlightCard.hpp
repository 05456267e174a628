// The frame of the cards that celebrate: no panel and no button, but an icon in a fan of light beams. A tap anywhere,
// or the back key, answers.
#pragma once

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class Emitter;

/// A card builds its texts after `addSpotlight`, and plays its own `enterScene` from the three steps below.
class SpotlightCard : public Dialog {
public:
    void willEnterScene() override;
    void exitScene() override;
    void didExitScene() override;
    void androidBack() override { onTap(); }

protected:
    /// The dark layer, of an opacity up to 255, and a quarter of the screen above the centre the beams, the glow and
    /// `icon` at half of `iconSize`. `onYes` is the field of `params`; it runs at most once a showing.
    void addSpotlight(double darkness, double iconSize, const Answer& onYes);

    void fadeIn();
    /// With the fanfare.
    void startBeams();
    void raiseGlow();

private:
    Ref<Group> groupParticle;
    Ref<Emitter> beams;
    Ref<Image> light;
    Action onTap;
};

} // namespace vemdrel
