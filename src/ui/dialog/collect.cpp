/*
 * Presents a card whose single button plays a short celebration and then runs the answer. The
 * opening sound, icon and texts come from params at each show. After the press the order is flash,
 * rising number, answer, with the screen locked throughout, so the answer that closes the card
 * comes last.
 */
#include "src/ui/dialog/collect.hpp"

namespace vemdrel {

void CollectDialog::createScene() {
    loadSound("collect", "sound/collect.mp3");
    loadSound("gift", "sound/gift.mp3");
    addDim();
    addPanel({});
    addBand(-22, 28, 0.15);
    light = _IMG("img/ui/light.png", {.parent = dialog, .y = -70, .wh = 400, .blendMode = BlendMode::add});
    addIcon(-70);
    addTitle({.font = secondFont(), .fontSize = secondFontSize(), .maxWidth = _W - 30}, {.y = -22});
    addDesc({.font = secondFont(), .fontSize = secondFontSize() - 2, .color = "#ffc", .width = _W - 40}, {.y = 16});
    // Sets the flag before the animation starts, so a second press cannot begin another collect.
    // No backButton is assigned, so the back key does nothing here.
    btnOK = addButton({}, guard([this] {
                          if (!std::exchange(isAnswered, true)) collect();
                      }));
}

void CollectDialog::willEnterScene() {
    set(icon, {.wh = params.iconWH, .scale = 1, .image = params.icon});
    title->setText(params.title);
    desc->setText(params.desc);
    btnOK->setText(params.btnText);
    light->isVisible = false;
    Dialog::willEnterScene();
}

void CollectDialog::enterScene() {
    playSound(params.soundOpen);
    Dialog::enterScene();
}

void CollectDialog::collect() {
    lockScreen();
    // The steps wait in turn: flash takes 200 ms and the number holds for 600 ms, so with both the
    // answer runs about 800 ms after the press. With neither it runs without a wait.
    _SYNC(hold([this] {
        if (params.showLight) flash();
        // Brings the icon back from the 1.5 that flash sets. Without a flash it is already at 1.
        play(icon, {.time = 500, .easing = inQuad, .scale = 1});
        if (params.number > 0) floatNumberUp();
        engine->protect([this] { answer(params.onYes); });
        unlockScreen();
    }));
}

void CollectDialog::flash() {
    playSound(params.soundClose);
    _WAIT(100);
    set(light, {.alpha = 0.5, .isVisible = true});
    play(light, {.time = 500, .easing = outQuad, .alpha = 0});
    icon->setScale(1.5);
    _WAIT(100);
}

// On the stage, so that it stays when the card flies off.
void CollectDialog::floatNumberUp() {
    const Vec2 from = icon->localToContent();
    const auto label = _BITMAP_LABEL({.text = "+" + wholeText(params.number), .fontSize = 36},
                                     {.parent = engine->screen.stage, .x = from.x, .y = from.y - 20});
    // The label lives 1500 ms, longer than the 600 ms waited below, so it must remove itself.
    play(label, {.time = 1500, .y = label->y - 50, .alpha = 0.3, .onComplete = [label] { label->removeSelf(); }});
    _WAIT(600);
}

} // namespace vemdrel
