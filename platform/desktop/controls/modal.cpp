/*
 * Builds the dialogs that cover the screen out of shapes and text, and turns a press into one
 * answer. The alert box stacks title, message and buttons down a card: each helper takes the
 * height at which it may start and returns the one it reached, and the sum becomes the paper's
 * height. A button's touch listener calls close, which removes the box and reports the index from
 * a timer. The activity indicator gives no answer and only turns its wheel by the engine's clock.
 */
#include "platform/desktop/controls/modal.hpp"

#include "engine/engine.hpp"
#include "engine/shape.hpp"
#include "engine/text.hpp"

namespace vemdrel {

namespace {

constexpr double kCardWidth = 264;
constexpr double kMargin = 16;
constexpr double kButtonHeight = 38;
constexpr double kButtonGap = 8;
constexpr Color kButtonColor = "#E6E9EF";
constexpr Color kPressedColor = "#C9D0DC";

} // namespace

Modal::Modal() {
    const Vec2 size = engine->screen.size;
    setPosition(size.x / 2, size.y / 2);
    const auto dim = add(std::make_shared<Shape>(size.x + 2, size.y + 2));
    dim->fillColor = {0, 0, 0, 110};
    touch.connect([](const TouchEvent&) { return true; });
    tap.connect([](const TouchEvent&) { return true; });
}

AlertBox::AlertBox(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                   std::function<void(int)> onClose)
    : onClose(std::move(onClose)), hasChoice(buttons.size() > 1) {
    // The paper goes in before the text so that it lies behind it, and gets its real height once
    // everything is stacked.
    const auto paper = card->add(std::make_shared<Shape>(kCardWidth, 0, 14));
    paper->fillColor = "#FAFAFC";
    paper->setAnchor(0.5, 0);

    // With no title, no message and one button, the button starts at 20 + 10, is 38 high and has
    // 16 below it: 84 in all.
    double height = addText(title, "bold", 17, 20);
    height = addText(message, "normal", 15, height);
    height = addButtons(buttons.empty() ? std::vector<std::string>{"OK"} : buttons, height + 10) + kMargin;
    paper->setHeight(height);

    // However long the message, the buttons stay on the screen.
    card->setScale(std::min(1.0, (engine->screen.size.y - 2 * kMargin) / height));
    const double top = -height * card->yScale / 2;
    card->y = top + 8;
    engine->tweens.start(card, {.time = 150, .easing = outQuad, .y = top});
}

double AlertBox::addText(const std::string& text, const std::string& font, double fontSize, double top) {
    if (text.empty()) return top;
    const auto label = card->add(
        std::make_shared<Text>(text, TextStyle{.font = font, .fontSize = fontSize, .width = kCardWidth - 2 * kMargin}));
    label->setColor("#22252B");
    label->setAnchor(0.5, 0);
    label->y = top;
    return top + label->height() + 6;
}

/// Two buttons stand side by side, any other number one above another.
double AlertBox::addButtons(const std::vector<std::string>& captions, double top) {
    const int columns = captions.size() == 2 ? 2 : 1;
    // The width includes one gap too many, which each cell gives back. Two columns have a pitch of
    // 120 and cells from -116 to -4 and from 4 to 116; a single column has one cell from -116 to
    // 116.
    const double pitch = (kCardWidth - 2 * kMargin + kButtonGap) / columns;
    double bottom = top;
    for (int index = 0; index < std::ssize(captions); ++index) {
        const int row = index / columns;
        const double left = kMargin - kCardWidth / 2 + pitch * (index % columns);
        bottom = top + row * (kButtonHeight + kButtonGap) + kButtonHeight;
        addButton(index, captions[index], {left, bottom - kButtonHeight, left + pitch - kButtonGap, bottom});
    }
    return bottom;
}

void AlertBox::addButton(int index, const std::string& caption, Bounds cell) {
    const auto button = card->add(std::make_shared<Group>());
    button->setPosition(cell.center().x, cell.center().y);
    const auto face = button->add(std::make_shared<Shape>(cell.width(), cell.height(), 9));
    face->fillColor = kButtonColor;
    const TextStyle style{.font = "bold", .fontSize = 16, .maxWidth = cell.width() - 12};
    button->add(std::make_shared<Text>(caption, style))->setColor("#1668D9");

    // isPressed is worked out before isHeld is cleared, because the touch that ends must still
    // count as a press. Sliding off the button lifts its colour, sliding back presses it again,
    // and a cancelled touch does not close the box.
    button->touch.connect(guard([this, index, face, isHeld = false](const TouchEvent& event) mutable {
        using enum TouchEvent::Phase;
        if (event.phase == began) isHeld = true, engine->screen.setFocus(face->parent());
        const bool isPressed = isHeld && face->contentBounds().contains({event.x, event.y});
        if (isHeld && (event.phase == ended || event.phase == cancelled)) isHeld = false, engine->screen.setFocus();
        face->fillColor = isHeld && isPressed ? kPressedColor : kButtonColor;
        if (event.phase == ended && isPressed) close(index);
        return true;
    }));
}

void AlertBox::dismiss() {
    if (!hasChoice) close(0);
}

/// The box stays until the next frame, so that the tap which follows the touch does not fall through to the game.
void AlertBox::close(int index) {
    // The first press wins: until the timer fires, a second press or a dismiss changes nothing.
    if (std::exchange(isClosing, true)) return;
    engine->timers.start(0, guard([this, index] {
                             removeSelf();
                             if (const auto report = std::exchange(onClose, {})) report(index);
                         }));
}

ActivityIndicator::ActivityIndicator() {
    constexpr int kSpokes = 12;
    constexpr double kStep = 360.0 / kSpokes;

    add(std::make_shared<Shape>(76, 76, 14))->fillColor = {20, 22, 28, 220};
    const auto wheel = add(std::make_shared<Group>());
    for (int index = 0; index < kSpokes; ++index) {
        const auto spoke = wheel->add(std::make_shared<Shape>(3, 10, 1.5));
        spoke->rotation = index * kStep;
        spoke->alpha = 0.2 + 0.8 * index / (kSpokes - 1);
        // Zero degrees points up because y grows downwards: spoke 3, at 90 degrees, lands at (14,
        // 0).
        spoke->setPosition(14 * std::sin(radians(spoke->rotation)), -14 * std::cos(radians(spoke->rotation)));
    }
    // The wheel moves by a whole spoke every 80 ms, so each spoke lands where its neighbour was
    // and only the brightness seems to travel. At 250 ms it stands at 90 degrees.
    turning = engine->enterFrame.subscribe([wheel] { wheel->rotation = std::floor(engine->now() / 80) * kStep; });
}

} // namespace vemdrel
