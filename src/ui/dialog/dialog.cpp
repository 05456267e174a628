/*
 * Supplies the parts and the motion that concrete dialogs share. A subclass builds its parts at
 * their resting places; willEnterScene moves them to their starting places, enterScene brings them
 * to rest, and exitScene sends the panel off the top. Buttons, and parts that slide in, are kept
 * in lists, so each show can reset them without knowing the dialog. Answers are looked up when a
 * button is pressed, so params may change between shows.
 */
#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

void Dialog::willEnterScene() {
    // The last visit's motion may not be over, if this one follows at once.
    for (const auto& part : Children{bg, dialog, icon, desc}) engine->tweens.cancel(part);
    set(bg, {.alpha = 0.2});
    set(dialog, {.y = _H, .alpha = motion.panelFades ? 0 : 1});
    set(icon, {.y = iconY + motion.iconRise, .alpha = 0});
    set(desc, {.alpha = 0});
    // One screen width to the right of its resting place, which is where revealContents sends it
    // back.
    for (const auto& [part, restX] : sliders) part->x = restX + _W;
    resetButtons();
    isAnswered = false;
}

void Dialog::enterScene() {
    raisePanel();
    // Shorter than the panel's 300 ms rise, so the contents start to arrive while it is still
    // moving.
    _WAIT(200);
    revealContents();
}

void Dialog::exitScene() {
    liftPanelAway();
    // Covers the slower of the two exit tweens, the 500 ms fade of bg. The panel is gone after 300
    // ms.
    _WAIT(500);
}

void Dialog::raisePanel() {
    play(bg, {.time = 500, .easing = outQuad, .alpha = motion.dimAlpha});
    play(dialog, {.time = 300, .easing = outQuad, .y = motion.panelY, .alpha = 1});
}

void Dialog::revealContents() {
    for (const auto& [part, restX] : sliders) play(part, {.time = 300, .easing = outQuad, .x = restX});
    play(desc, {.time = 300, .alpha = 1});
    dropIn(icon, iconY);
}

void Dialog::liftPanelAway() {
    play(dialog, {.time = 300, .easing = inQuad, .y = -_H, .alpha = motion.panelFades ? 0 : 1});
    play(bg, {.time = 500, .alpha = 0});
}

void Dialog::addDim(Action onTap) {
    bg = _RECT({.parent = this, .w = _W, .h = _H, .bg = {10, 0, 10}, .noTouch = true});
    if (onTap) set(bg, {.onRelease = std::move(onTap)});
}

// Looks for backButton at the tap, so addDim can be called before the button exists.
Action Dialog::pressingBackButton() {
    return guard([this] { pressBackButton(); });
}

void Dialog::pressBackButton() {
    if (backButton) backButton->trigger();
}

// Must come before addBand, addIcon, addTitle, addDesc and addButton, which use dialog or panel.
// The line's default place follows the height: 200 puts it at 200 / 2 - 60 = 40, and std::nullopt
// leaves it out.
void Dialog::addPanel(const PanelOptions& options) {
    dialog = _GROUP({.parent = this});
    panel = _RECT({.parent = dialog, .w = options.width, .h = options.height, .image = options.image, .noTouch = true});
    if (options.lineY)
        _RECT({.parent = dialog, .y = options.lineY, .w = options.width - 40, .h = 1, .bg = {255, 255, 255, 80}});
}

Ref<Shape> Dialog::addBand(double y, double height, double opacity) {
    return _RECT({.parent = dialog, .y = y, .w = panel->width(), .h = height, .alpha = opacity});
}

void Dialog::addVignette(double opacity) {
    _IMG("img/filter/dialog.png", {.parent = this, .w = _W, .h = _H, .alpha = opacity});
}

void Dialog::addIcon(double y, double size, const std::string& image) {
    icon = _RECT({.parent = dialog, .y = y, .wh = size, .image = image});
    // Kept apart because willEnterScene moves the icon itself. A later change of icon->y alone
    // would be undone by the next show.
    iconY = y;
}

void Dialog::addTitle(const LabelOptions& options, const SetOptions& placement) {
    title = dialog->add(_LABEL(options, placement));
    slideWithTitle(title);
}

void Dialog::addHeading(const std::string& text, const std::string& image, double y) {
    addIcon(y, 24, image);
    icon->x = _LEFT(32);
    addTitle({.text = text, .font = secondFont(), .fontSize = secondFontSize() + 4, .color = kTitleColor},
             {.x = _LEFT(52), .y = y, .anchor = {0, 0.5}});
}

void Dialog::addDesc(const LabelOptions& options, const SetOptions& placement) {
    desc = dialog->add(_LABEL(options, placement));
}

Ref<RoundButton> Dialog::addButton(const std::string& text, Action onRelease, const SetOptions& placement, Vec2 size,
                                   double fontSize) {
    // The default y is 30 above the panel's lower edge, so 70 for a height of 200. The placement
    // is applied afterwards and can override it.
    auto button = _ROUND_BUTTON({.text = text,
                                 .fontSize = fontSize,
                                 .width = size.x,
                                 .height = size.y,
                                 .isAutoCancel = false,
                                 .onRelease = std::move(onRelease)},
                                {.parent = dialog, .y = panel->height() / 2 - 30});
    set(button, placement);
    return buttons.emplace_back(button);
}

Ref<RoundButton> Dialog::addSpringButton(const std::string& text, Action onRelease, const SetOptions& placement,
                                         Vec2 size, double fontSize) {
    auto button = addButton(text, std::move(onRelease), placement, size, fontSize);
    button->opt.isAutoCancel = true;
    return button;
}

// Takes the present x as the resting place, so the part must be placed before this call.
void Dialog::slideWithTitle(const Ref<DisplayObject>& part) { sliders.emplace_back(part, part->x); }

// By value: the callback may show this dialog again, which replaces its parameters.
void Dialog::answer(Answer callback) {
    // The member function pointer converts to an Answer that calls hide on the dialog it is given.
    const Answer action = callback ? std::move(callback) : &Dialog::hide;
    action(*this);
}

Action Dialog::answering(const Answer& field) {
    // Captures the field by reference, so it must be a member that lives as long as the dialog,
    // not a temporary.
    return guard([this, &field] { answer(field); });
}

Action Dialog::answeringOnce(const Answer& field) {
    return guard([this, &field] {
        // The flag is set before the answer runs and is shared by the whole dialog, so a press
        // during the answer is ignored, even on another button made this way.
        if (!std::exchange(isAnswered, true)) answer(field);
    });
}

Action Dialog::closing() {
    return guard([this] { hide(); });
}

void Dialog::resetButtons() {
    for (const auto& button : buttons) button->reset();
}

// Takes 700 ms in all. For a restY of -70 the stops are -80, -65, -72, -69 and -70.
void dropIn(Borrowed<DisplayObject> object, double restY) {
    play(object, {{.time = 300, .easing = outQuad, .y = restY - 10, .alpha = 1},
                  {.time = 100, .easing = outQuad, .y = restY + 5},
                  {.time = 100, .easing = outQuad, .y = restY - 2},
                  {.time = 100, .easing = outQuad, .y = restY + 1},
                  {.time = 100, .easing = outQuad, .y = restY}});
}

// Places are absolute and the last is restX, so an object that rests elsewhere must pass its own x
// or it ends up at 0.
void shake(Borrowed<DisplayObject> object, double restX) {
    play(object, {{.time = 50, .x = restX - 2},
                  {.time = 50, .x = restX + 2},
                  {.time = 50, .x = restX - 1},
                  {.time = 50, .x = restX + 1},
                  {.time = 50, .x = restX}});
}

Timer spin(const Ref<DisplayObject>& object, double period) {
    return loop(period, [object, period] {
        // A full turn looks the same as none, so going back from 360 to 0 does not show. To stop
        // at once, cancel the object's tween as well as the timer.
        object->rotation = 0;
        play(object, {.time = period, .rotation = 360});
    });
}

} // namespace vemdrel
