// The frame of every dialog: a dim layer, a panel with its icon, title, text and buttons, and the way they come and go.
#pragma once

#include "lib/kelvoEx.hpp"

namespace vemdrel {

class Dialog;

/// What a button does in place of closing the dialog. It calls `hide` when it wants the dialog closed.
using Answer = std::function<void(Dialog&)>;

/// A dialog declares its own `Params` and a member `params`, and builds the parts it has in `createScene`, each where
/// it is to rest. Its `willEnterScene` applies the parameters and then calls this one's.
class Dialog : public Scene {
public:
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override;
    void androidBack() override { pressBackButton(); }

protected:
    static constexpr Color kTitleColor{0, 0, 0, 150};

    /// What a dialog may change of the standard motion.
    struct Motion {
        double dimAlpha = 0.6;
        double panelY = -20;
        bool panelFades = true;
        /// How far below its place the icon starts.
        double iconRise = 50;
    } motion;

    Ref<Shape> bg;
    /// Everything that moves with the panel, and the panel's own picture.
    Ref<Group> dialog;
    Ref<Shape> panel;
    Ref<Shape> icon;
    Ref<Text> title, desc;
    /// Pressed by the back key. Without one the key does nothing.
    Ref<RoundButton> backButton;
    /// For a dialog whose answer pays: the input lock can be forced open while it leaves. Cleared by each show.
    bool isAnswered = false;

    /// Swallows touches, and runs `onTap` for a release on it.
    void addDim(Action onTap = {});
    /// The tap that most dim layers take.
    Action pressingBackButton();

    struct PanelOptions {
        std::string image = "img/bg/4.jpg";
        double width = _W;
        double height = 200;
        /// The thin line above the buttons.
        std::optional<double> lineY = height / 2 - 60;
    };
    void addPanel(const PanelOptions& options);
    /// A translucent strip across the panel, to set a title off.
    Ref<Shape> addBand(double y, double height, double opacity = 0.25);
    /// Darkens the screen's edges, over all that has been built so far.
    void addVignette(double opacity = 0.3);

    /// These go on the panel. Placements are those of `set`, without a parent.
    void addIcon(double y, double size = 32, const std::string& image = {});
    /// Slides in from the right.
    void addTitle(const LabelOptions& options, const SetOptions& placement);
    /// A small icon and the title beside it, at the left.
    void addHeading(const std::string& text, const std::string& image, double y);
    /// Fades in.
    void addDesc(const LabelOptions& options, const SetOptions& placement);
    /// Stays pressed until the next show. Unless placed otherwise it is in the row below the panel's line.
    Ref<RoundButton> addButton(const std::string& text, Action onRelease, const SetOptions& placement = {},
                               Vec2 size = {78, 38}, double fontSize = 15);
    /// The same for an action that leaves the dialog open: it comes back up by itself.
    Ref<RoundButton> addSpringButton(const std::string& text, Action onRelease, const SetOptions& placement, Vec2 size,
                                     double fontSize);
    /// Lets any other part of the panel arrive as the title does.
    void slideWithTitle(const Ref<DisplayObject>& part);

    /// Runs the caller's answer, or closes the dialog when there is none.
    void answer(Answer callback);
    /// A button's action: `answer` with whatever the field of `params` then holds.
    Action answering(const Answer& field);
    /// The same, but only the first press of a showing counts.
    Action answeringOnce(const Answer& field);
    /// A button's action that only closes.
    Action closing();

    void resetButtons();
    /// The steps of `enterScene` and `exitScene`, for a dialog that has more to play between them.
    void raisePanel();
    void revealContents();
    void liftPanelAway();

private:
    void pressBackButton();

    std::vector<Ref<RoundButton>> buttons;
    std::vector<std::pair<Ref<DisplayObject>, double>> sliders;
    double iconY = 0;
};

/// Overshoots `restY` by 10 while fading in, and settles there in a damped bounce.
void dropIn(Borrowed<DisplayObject> object, double restY);
/// Shakes sideways around `restX`.
void shake(Borrowed<DisplayObject> object, double restX = 0);
/// Turns once in every `period` ms. Cancelling the timer lets the present turn end.
[[nodiscard]] Timer spin(const Ref<DisplayObject>& object, double period);

} // namespace vemdrel
