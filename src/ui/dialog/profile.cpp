/*
 * Draws the player's card from _USER, with captions and values in a column on the right and the
 * portrait above a menu on the left. The small functions at the top turn figures into display
 * objects anchored at their left, which addLine() then places and, if need be, shrinks. The values
 * are rebuilt for each show. The avatar is remembered at the show and compared on leaving, so that
 * a change is synced once.
 */
#include "src/ui/dialog/profile.hpp"

#include "src/player/servers.hpp"
#include "src/services/_GS.hpp"
#include "src/ui/picture.hpp"

namespace vemdrel {
namespace {

// Shared by the portrait and the three buttons below it, which keeps them in one column.
constexpr double kPortraitX = -86;

bool isEnglish() { return i18n->getLanguage() == "en"; }

// Path and directory are compared as a pair, so the same path in another directory counts as a
// change.
std::pair<std::string, Dir> avatarKey() { return {_USER->picPath, _USER->picDir}; }

std::string winRate(const User& user) {
    // A player without matches would divide by zero. One win in three matches gives 33.3%.
    return user.play == 0 ? "0%" : fmt::format("{:.1f}%", user.win * 100.0 / user.play);
}

// Takes a fraction: 0.05 becomes 5%.
std::string percent(double fraction) { return numberText(fraction * 100) + "%"; }

Ref<DisplayObject> number(std::string text, double fontSize = 18) {
    return _BITMAP_LABEL({.text = std::move(text), .fontSize = fontSize}, {.anchor = {0, 0.5}});
}

Ref<DisplayObject> matchRecord(const User& user) {
    // English gets the wins first, the others the matches first. With 4 wins in 10 matches the
    // arguments are 4, 10 here and 10, 4 below, so the English translation must keep that order.
    if (isEnglish()) return number(__("%d 戰 %d 勝", user.win, user.play));
    return _LABEL({.text = __("%d 戰 %d 勝", user.play, user.win), .fontSize = 14}, {.anchor = {0, 0.5}});
}

Ref<DisplayObject> winnings(const User& user) {
    const double coinX = isEnglish() ? 6 : 3;
    const auto amount = number(formatMoney(user.goldWin));
    amount->x = coinX + 8;
    return _GROUP({}, {_IMG("img/icon/coin.png", {.x = coinX, .wh = 18}), amount});
}

/// The value starts at `valueX`, unless it would leave the screen: then it closes up on the caption, and shrinks.
void addLine(Group& list, double y, const std::string& caption, double valueX, const Ref<DisplayObject>& value) {
    const double captionX = isEnglish() ? _("_PROFILE_TEXT_X", 0.0) : 0;
    const auto label = _LABEL(
        {.text = caption, .fontSize = _("_PROFILE_FONT_SIZE", getFontSize() - 1), .maxWidth = valueX - captionX - 5},
        {.parent = &list, .x = captionX, .y = y, .anchor = {0, 0.5}, .alpha = 0.85});
    // Say _RIGHT(6) is 154, valueX is 70 and the caption ends at 40. A value 100 wide moves to 54
    // and keeps its size; one 150 wide stops at 47 and shrinks to 107/150, about 0.71. The list
    // has to stay at x = 0, because _RIGHT() is used here as a position inside it.
    const double x = std::min(valueX, std::max(_RIGHT(6) - value->width(), label->boundsInParent().xMax + 7));
    set(value, {.parent = &list, .x = x, .y = y, .scale = std::min(1.0, (_RIGHT(6) - x) / value->width())});
}

} // namespace

void ProfileDialog::createScene() {
    motion = {.dimAlpha = 0.7, .panelFades = false};
    addDim(pressingBackButton());
    // Made between the dim and the panel, so it lies over the one and behind the other.
    code = _UI<CodeBackdrop>();
    addPanel({.image = "img/bg/3.jpg", .height = 380});
    addBand(-168, 44);
    addHeading(_("履歷"), "img/icon/alert.png", -168);
    values = _GROUP({.parent = dialog});
    addMenu();
    backButton = addButton(_("關閉"), closing());
}

void ProfileDialog::addMenu() {
    const auto openAvatars = [] {
        playSound("click");
        storyboard->showOverlay("ui.dialog.avatarList");
    };
    // The settings replace this dialog, whereas the avatar list opens on top of it and leaves it
    // in place.
    const auto openSettings = [this] {
        playSound("click");
        hide();
        storyboard->showOverlay("ui.dialog.settings");
    };
    const Vec2 size{120, 30};
    const auto btnAvatar = addSpringButton(_("頭像設定"), openAvatars, {.x = kPortraitX, .y = 32}, size, 14);
    addSpringButton(_("系統設定"), guard(openSettings), {.x = kPortraitX, .y = 68}, size, 14);
    btnAchievements = addSpringButton(
        _("成就"), [] { _GS->showAchievementList(); }, {.x = kPortraitX, .y = 104}, size, 14);
    // A touch on the portrait acts through the avatar button, which therefore has to be made
    // first.
    picture =
        _UI<Picture>({.parent = dialog, .x = kPortraitX, .y = -74, .onRelease = [btnAvatar] { btnAvatar->trigger(); }});
}

void ProfileDialog::willEnterScene() {
    // Taken before the player can reach the avatar list, as the state that exitScene() compares
    // with.
    imgOld = avatarKey();
    Dialog::willEnterScene();
    picture->setImg(_USER->picPath, _USER->picDir);
    picture->setName(_USER->name);
    listValues();
    btnAchievements->isVisible = _GS->checkConnected();
    _GS->unlockAchievement(Achievement::gold_1, _USER->goldWin);
}

void ProfileDialog::listValues() {
    const User& user = *_USER;
    const double levelX = isEnglish() ? 45 : 40;
    const double recordX = isEnglish() ? 90 : 38;
    const double otherX = isEnglish() ? 90 : 70;
    // Without this the lines of the last show would stay under the new ones.
    values->removeAllChildren();
    addLine(*values, -121, _("等級:"), levelX, number(std::to_string(user.lv), 28));
    addLine(*values, -95, _("經驗:"), levelX, number(wholeText(user.exp) + " / " + wholeText(user.explv)));
    addLine(*values, -72, _("戰績:"), recordX, matchRecord(user));
    addLine(*values, -49, _("勝率:"), recordX, number(winRate(user)));
    addLine(*values, -26, _("答對題數:"), otherX, number(std::to_string(user.correct)));
    addLine(*values, -3, _("擊敗關主:"), otherX, number(std::to_string(getUserBossWin())));
    // The lines are 23 apart, but the next one comes after 43, which sets the bonuses off from the
    // record.
    addLine(*values, 20, _("累積獎金:"), otherX, winnings(user));
    addLine(*values, 63, _("金幣加成:"), otherX, number(percent(user.goldPlus)));
    addLine(*values, 86, _("分數加成:"), otherX, number(percent(getUserScorePlus())));
    addLine(*values, 109, _("經驗加成:"), otherX, number(percent(user.expPlus)));
}

void ProfileDialog::enterScene() {
    code->appear(motion.dimAlpha, _H / 4);
    Dialog::enterScene();
}

void ProfileDialog::exitScene() {
    // However often the avatar was changed while the dialog was up, this makes one sync, and none
    // if the first choice is back.
    if (avatarKey() != imgOld) syncUser();
    code->vanish();
    Dialog::exitScene();
}

// The connection may have changed while the app was in the background, so the button is brought up
// to date here as well as at the show.
void ProfileDialog::applicationResume() { btnAchievements->isVisible = _GS->checkConnected(); }

} // namespace vemdrel
