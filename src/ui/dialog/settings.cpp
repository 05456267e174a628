/*
 * Shows five switches and the buttons for help and support. Every flip is stored at once, so
 * closing has nothing left to save. Music, sound and vibration live in `_SYSTEM`, the other two in
 * `_USER`, and each kind has its own save call.
 */
#include "src/ui/dialog/settings.hpp"

#include "lib/kelvoEx/storage.hpp"
#include "platform/controls.hpp"
#include "src/_APP/_APP.hpp"
#include "src/player/_USER.hpp"
#include "src/player/support.hpp"

namespace vemdrel {
namespace {

void setMusic(bool isOn) {
    _SYSTEM->music = isOn;
    saveSystem();
    // Music needs more than the stored flag, as it has to start or stop at the moment of the flip.
    isOn ? startAllMusic() : stopAllMusic();
}

void setSound(bool isOn) {
    _SYSTEM->sound = isOn;
    saveSystem();
}

void setVibration(bool isOn) {
    _SYSTEM->vibrate = isOn;
    saveSystem();
    // Switching on gives a sample of what was chosen.
    if (isOn) vibrate();
}

// Makes the handler for one flag of the player. It keeps the member pointer and looks `_USER` up
// at every flip.
auto savingTo(bool User::*field) {
    return [field](bool isOn) {
        (*_USER).*field = isOn;
        saveUser(true);
    };
}

void openHelp() { storyboard->showOverlay("ui.dialog.webView"); }

void openFanPage() {
    if (!_APP->facebook) return;
    // The Facebook app's own address is tried first; if it cannot be opened, the page's web
    // address is used.
    if (!phone->device.openUrl("fb://page/" + _APP->facebook->pageID)) phone->device.openUrl(_APP->facebook->pageUrl);
}

// Fills the mail with the player's code, country, language and app version, then the system, then
// the model. The blank line at the end leaves room for the player's own words.
void reportProblem() {
    const DeviceInfo& device = phone->device.info();
    sendMail(_("Vemdrel-問題回報"),
             fmt::format("{}{}-{}-{}-{}\n{}{} {}\n{}{}\n\n",                                                  //
                         _("客服代碼:"), _USER->code, device.localeCountry, device.uiLanguage, _APP->version, //
                         _("作業系統:"), device.platformName, device.platformVersion,                         //
                         _("硬體型號:"), device.model));
}

} // namespace

void SettingsDialog::createScene() {
    isAutoRemove = true;
    motion = {.dimAlpha = 0.7, .panelFades = false, .iconRise = 65};
    addDim(pressingBackButton());
    addPanel({.height = 360});
    addHeading(_("設定"), "img/icon/gear.png", -155);
    _RECT({.parent = dialog, .y = -130, .w = _W - 40, .h = 1, .alpha = 0.3});

    // The rows are 38 apart, and `addSwitch` draws its rule 19 below each, halfway to the next.
    addSwitch(-109, _("音樂"), _SYSTEM->music, setMusic);
    addSwitch(-71, _("音效"), _SYSTEM->sound, setSound);
    addSwitch(-33, _("震動"), _SYSTEM->vibrate, setVibration);
    addSwitch(5, _("挑釁對話"), _USER->showChat, savingTo(&User::showChat));
    addSwitch(43, _("禮物"), _USER->showAd, savingTo(&User::showAd));
    addLinks(91);
    backButton = addButton(_("關閉"), answering(params.onOK));
}

void SettingsDialog::addSwitch(double y, const std::string& caption, bool isOn, std::function<void(bool)> onRelease) {
    _LABEL({.text = caption, .fontSize = 16, .maxWidth = 120},
           {.parent = dialog, .x = -92, .y = y, .anchor = {0, 0.5}});
    _RECT({.parent = dialog, .y = y + 19, .w = 240, .h = 1, .alpha = 0.12});
    const auto control = dialog->add(phone->controls.newSwitch());
    control->setPosition(60, y);
    // Set before the handler is connected, so showing the stored value cannot trigger a save.
    control->setOn(isOn);
    control->released.connect(std::move(onRelease));
}

// iOS gets two buttons of 120 at -71 and 71, other systems three of 80 at -91, 0 and 91. Either
// way the row reaches from -131 to 131.
void SettingsDialog::addLinks(double y) {
    const bool hasFanPage = _OS() != Os::ios;
    const Vec2 size{hasFanPage ? 80.0 : 120.0, 34};
    const double x = hasFanPage ? 91 : 71;
    addSpringButton(_("使用說明"), openHelp, {.x = -x, .y = y}, size, 13);
    if (hasFanPage) addSpringButton(_("粉絲團"), openFanPage, {.y = y}, size, 13);
    addSpringButton(_("問題回報"), reportProblem, {.x = x, .y = y}, size, 13);
}

} // namespace vemdrel
