// A boss's challenge: the wins it demands and the entry fee. Confirming starts the match.
#pragma once

#include "src/data/_BOSS.hpp"
#include "src/data/_STAGE.hpp"
#include "src/ui/dialog/dialog.hpp"
#include "src/ui/dialog/figure.hpp"
#include "src/ui/price.hpp"

namespace vemdrel {

class BossDialog : public Dialog {
public:
    struct HelpPage {
        std::string title, path;
        /// Without one the path is an address.
        std::optional<Dir> dir;
    };
    struct Music {
        std::string name;
        PlayOptions options;
    };

    struct Params {
        Boss boss;
        Stage stage;
        std::string desc;
        Color descColor;
        std::string icon = "img/icon/error.png";
        double iconWH = 32;
        /// A picture in the text's place.
        std::string img;
        double imgScale = 1;
        Vec2 imgOffset{60, -45};

        Color btnColor = RoundButton::kTextColor, btnColorPress = "#333";
        Color btnBg{0, 0, 0, 0}, btnBgPress = RoundButton::kTextColor;
        Color btnColorBorder = RoundButton::kBorderColor;

        bool isShowLight = false;
        /// Nothing is left to challenge: the dialog can only be closed.
        bool isLock = false;
        /// Goes into the match record.
        bool isKeepNormalColor = false;
        std::optional<HelpPage> help;
        /// Plays while the dialog is open, and on into the match.
        std::optional<Music> music;
        /// `onYes` takes the place of the challenge.
        Answer onNo, onYes, onHelpPress;
    } params;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override;

private:
    void addFeeTab();
    void addHelpTab();

    void dressPanel();
    void dressButtons();
    void showFee();

    void challenge();
    void openHelp();

    Ref<Image> shading, light, pattern, img;
    Ref<Figure> figure;
    Ref<BitmapText> counter;
    Ref<RoundButton> btnYes;
    /// The tabs that jut in from the right edge. Each has its origin at its left end.
    Ref<Group> feeTab, helpTab;
    Ref<Price> fee;
    bool isKeepMusicPlaying = false;
};

} // namespace vemdrel
