/*
 * Draws a framed caption whose colours change with the press and whose type size follows the room
 * it has. New text, font size or width leads to fitText, while looksPressed picks the fill of the
 * frame. The constructor makes frame and label first, because setSize and showLook write to both.
 */
#include "lib/ui/_ROUND_BUTTON.hpp"

namespace vemdrel {
namespace {

/// A caption that is only a little too long is set smaller; a longer one wraps.
constexpr double kSmallestCaption = 0.75;

} // namespace

RoundButton::RoundButton(Options options)
    : BaseButton({options.clickDelay, options.isAutoCancel, options.isScrollEnabled, options.cancelEdge,
                  options.onPress, options.onCancel, options.onRelease}),
      look(std::move(options)) {
    look.color = look.color.over(kTextColor);
    if (!look.bgPress) look.bgPress = look.color;
    frame = _ROUND_RECT(
        {.corner = look.corner},
        {.parent = this, .border = 1, .borderColor = look.colorBorder.over(kBorderColor), .isHitTestable = true});
    label = _LABEL({.text = look.text, .font = look.font, .align = look.align},
                   {.parent = this, .x = look.textOffset.x, .y = look.textOffset.y});
    Group::insert(look.icon);
    setSize(look.width, look.height);
    showLook(false);
}

void RoundButton::setText(const std::string& text) {
    if (text == label->text()) return;
    label->setText(text);
    fitText();
}

void RoundButton::setFontSize(double size) {
    look.fontSize = size;
    fitText();
}

void RoundButton::setSize(double width, double height) {
    look.width = width;
    set(frame, {.w = width - 2, .h = height - 2});
    fitText();
}

void RoundButton::putBeforeText(const Ref<DisplayObject>& icon) {
    constexpr double kGap = 4;
    // With an icon 20 wide and a caption of 50, the caption moves to 12 and the icon to -27, so
    // the pair spans -37 to 37.
    label->x = (icon->width() + kGap) / 2;
    set(icon, {.parent = this, .x = -(label->lineWidth() + kGap) / 2});
}

void RoundButton::setButtonColor(Color color, Color colorPress) {
    look.color = color;
    look.colorPress = colorPress;
}

void RoundButton::setBg(Option<Color> bg, Option<Color> bgPress) {
    if (bg) look.bg = *bg;
    if (bgPress) look.bgPress = bgPress;
    frame->fillColor = looksPressed ? look.bgPress.value_or(look.color) : look.bg;
}

void RoundButton::showLook(bool isDown) {
    // Kept apart from isPressed, because without isAutoCancel the look outlasts the press.
    looksPressed = isDown;
    setBg({});
    label->setColor(isDown ? look.colorPress : look.color);
}

void RoundButton::fitText() {
    const double room = look.width - 8;
    // The line is measured at full size and unwrapped, so that earlier shrinking does not count.
    // At width 100 the room is 92: a line of 110 gets 91/110, about 0.83 of the size, while one of
    // 200 stops at 0.75 and wraps.
    label->setFontSize(look.fontSize);
    label->setWidth(0);
    const double share = (room - 1) / std::max(label->lineWidth(), 1.0);
    if (share < 1) label->setFontSize(look.fontSize * std::max(share, kSmallestCaption));
    label->setWidth(room);
}

} // namespace vemdrel
