/*
 * Presents a boss challenge: a figure beside a panel, with the entry fee and the help on tabs that
 * slide in from the right. `createScene` builds the parts, `willEnterScene` dresses them from
 * `params` and puts them at their starting places, and `enterScene` and `exitScene` move them. The
 * confirm button runs the opener's action if there is one, and otherwise checks the fee and starts
 * the match. `isKeepMusicPlaying` tells the exit whether a match is taking over the music.
 */
#include "src/ui/dialog/boss.hpp"

#include "src/player/_USER.hpp"
#include "src/ui/dialog/webView.hpp"
#include "src/ui/enterMatch.hpp"
#include "src/ui/payCost.hpp"

namespace vemdrel {
namespace {

/// The middle of the half of the panel that the figure leaves free.
constexpr double kColumnX = 60;
constexpr double kTabPadding = 14;

/// Longer than any tab shows, so that only its left corners are seen.
Ref<Group> newTab(double y) {
    // Anchored at its left edge, so the group's x is where the tab begins, and at `_RIGHT()` none
    // of it shows.
    const auto box = _ROUND_RECT({.corner = 8}, {.w = _W, .h = 30, .anchor = {0, 0.5}, .bg = {70, 74, 86, 235}});
    set(box, {.noTouch = true});
    return _GROUP({.y = y}, {box});
}

} // namespace

void BossDialog::createScene() {
    motion.panelFades = false;
    addDim(pressingBackButton());
    shading = _IMG("img/filter/dialog.png", {.w = _W, .h = _H});
    light = _IMG("campaign/kavo/beam_light.png", {.w = _W, .h = _H, .blendMode = BlendMode::add});

    addPanel({.image = "img/bg/3.jpg", .lineY = std::nullopt});
    pattern = _IMG({}, {.w = _W * 1.2, .h = 220});
    // Clips the pattern, which is drawn larger than the container: 220 high against 200.
    _CONTAINER({.parent = dialog, .w = _W, .h = 200}, {pattern});
    addIcon(-70);
    icon->x = kColumnX;
    addDesc({.font = _("_FONT_SHOW_BOSS_DESC", getFont()),
             .fontSize = _("_FONTSIZE_SHOW_BOSS_DESC", getFontSize() - 3),
             .width = 190},
            {.x = kColumnX});
    img = _IMG({}, {.parent = dialog});
    counter = _BITMAP_LABEL({.fontSize = 26}, {.parent = dialog, .x = kColumnX, .y = 18});
    backButton = addButton(_("取消"), answering(params.onNo));
    // `onYes` is looked up at the press, so it can differ from one opening to the next.
    btnYes = addButton(_("確定"), guard([this] { params.onYes ? answer(params.onYes) : challenge(); }),
                       {.x = kColumnX + 45});

    figure = _UI<Figure>();
    addFeeTab();
    addHelpTab();
}

void BossDialog::addFeeTab() {
    feeTab = newTab(-142);
    fee = _UI<Price>({.iconSize = 22, .fontSize = 15, .caption = _("入場費:"), .captionSize = getFontSize() - 1},
                     {.parent = feeTab});
}

void BossDialog::addHelpTab() {
    helpTab = newTab(-178);
    _ROUND_BUTTON({.text = _("活動說明"),
                   .width = 76,
                   .height = 26,
                   .corner = 6,
                   .colorBorder = {0, 0, 0, 0},
                   .onRelease = guard([this] { params.onHelpPress ? answer(params.onHelpPress) : openHelp(); })},
                  {.parent = helpTab, .x = 44});
    _GROUP({.parent = helpTab, .x = 2, .y = -12}, {
                                                      _CIRCLE({.radius = 8}, {.bg = "#E54D4C"}),
                                                      _LABEL({.text = "?", .fontSize = 12}),
                                                  });
}

void BossDialog::willEnterScene() {
    // A value left from an earlier challenge would keep the main music from coming back at the
    // exit.
    isKeepMusicPlaying = false;
    if (params.music) playMusic(params.music->name, params.music->options);

    const Boss& boss = params.boss;
    figure->prepare(boss.imgBig.empty() ? "img/avatar/big/help.png" : boss.imgBig, boss.scale, boss.offset.y);
    dressPanel();
    dressButtons();
    showFee();
    // Tweens from the last exit may still be running, and would drag these parts away from the
    // values set below.
    for (const auto& part : Children{shading, light, feeTab, helpTab}) engine->tweens.cancel(part);
    shading->alpha = 0.4;
    light->alpha = 0;
    set(feeTab, {.x = _RIGHT(), .isVisible = !params.isLock});
    set(helpTab, {.x = _RIGHT(-10), .isVisible = params.help.has_value()});
    Dialog::willEnterScene();
}

void BossDialog::dressPanel() {
    pattern->setImg(params.boss.bgPattern.value_or(""));
    // A boss that gives no alpha gets 0, so its pattern stays unseen even if it names a picture.
    pattern->alpha = params.boss.bgPatternAlpah.value_or(0);
    set(icon, {.wh = params.iconWH, .image = params.icon});
    desc->setText(params.desc);
    desc->setColor(params.descColor);
    // A locked boss shows no counter, so the text sits lower, in the room that this leaves.
    desc->y = params.isLock ? -6 : -27;
    img->setImg(params.img);
    set(img, {.x = params.imgOffset.x, .y = params.imgOffset.y, .scale = params.imgScale});
    counter->setText(fmt::format("{}/{}", getGameStat(params.stage, Stat::win), params.boss.goal));
    counter->isVisible = !params.isLock;
}

void BossDialog::dressButtons() {
    for (const auto& button : {backButton, btnYes}) {
        button->setButtonColor(params.btnColor, params.btnColorPress);
        button->setBg(params.btnBg, params.btnBgPress);
        button->setColorBorder(params.btnColorBorder);
    }
    backButton->setText(params.isLock ? _("關閉") : _("取消"));
    // Alone, the button stands in the middle of the column. Beside `btnYes` the two are 45 to
    // either side of it, at 15 and 105.
    backButton->x = params.isLock ? kColumnX : kColumnX - 45;
    btnYes->isVisible = !params.isLock;
}

void BossDialog::showFee() {
    fee->setText(formatMoney(params.stage.bet));
    // Puts the price's left end 14 from the tab's edge, however long the text: bounds that begin
    // at -50 give x = 14 + 50 = 64.
    fee->x = kTabPadding - fee->localBounds().xMin;
}

void BossDialog::enterScene() {
    if (params.isShowLight) play(light, {.time = 1000, .alpha = 0.4});
    // The price must be set by now, as its width decides how far the tabs come out. A price 80
    // wide shows 80 + 28 = 108 of the fee tab.
    const double feeWidth = fee->width() + 2 * kTabPadding;
    play(feeTab, {.delay = 50, .time = 300, .easing = outQuad, .x = _RIGHT(feeWidth)});
    // Comes out 40 less than the fee tab, but at least 88: for 108 that is 88, for 148 it is 108.
    play(helpTab, {.time = 300, .easing = outQuad, .x = _RIGHT(std::max(feeWidth - 40, 88.0))});
    figure->slideIn(40 + params.boss.offset.x);
    Dialog::enterScene();
}

void BossDialog::exitScene() {
    figure->slideOut(400);
    for (const auto& tab : {feeTab, helpTab}) play(tab, {.time = 400, .x = _RIGHT(-10)});
    play(shading, {.time = 500, .alpha = 0});
    // The slow fade-in may not be over, and would work against the fade-out on the same alpha.
    engine->tweens.cancel(light);
    play(light, {.time = 400, .alpha = 0});
    if (params.music && !isKeepMusicPlaying) playMusic("main", {.volume = 0.7, .fadein = 1000});
    Dialog::exitScene();
}

void BossDialog::challenge() {
    const auto fight = [this] {
        // Must come before `hide`, since the exit reads it.
        isKeepMusicPlaying = true;
        hide();
        enterMatch({.stage = params.stage,
                    .rivalAI = params.boss.ai,
                    .lookup = _GM->createLookup({.title = _("挑戰關主"), .delay = 2000}),
                    .boss = params.boss,
                    .isKeepNormalColor = params.isKeepNormalColor});
    };
    // The second callback leaves the dialog open and only readies the button for another press.
    checkEntryFee(params.stage.bet, guard(fight), guard([this] { btnYes->reset(); }));
}

void BossDialog::openHelp() {
    // `help` must be set here; the tab that holds the button is visible only when it is.
    const auto& [heading, path, dir] = *params.help;
    storyboard->showOverlay<WebViewDialog>({.title = heading, .path = path, .dir = dir});
}

} // namespace vemdrel
