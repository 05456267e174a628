// A beaten boss gives way, before a turning sunburst. The opener has paid the reward that it shows.
#pragma once

#include "src/data/_BOSS.hpp"
#include "src/data/_STAGE.hpp"
#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class Figure;

class BossPassDialog : public Dialog {
public:
    struct Params {
        std::string icon = "img/icon/archive.png";
        Boss boss;
        Stage stage;
        /// Runs at most once a showing.
        Answer onYes;
    } params;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override;
    void didExitScene() override { stopTurning(); }
    void destroyScene() override { stopTurning(); }

private:
    void addReward(double x);
    void stopTurning();

    Ref<Image> pattern;
    Ref<Group> groupReward;
    Ref<BitmapText> gems;
    Ref<Figure> figure;
    Timer turns;
};

} // namespace vemdrel
