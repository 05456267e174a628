/*
 * Shows the portraits in a scrolling grid and saves the one that is tapped. Each tile joins the
 * list as a row of its own, with its highlight and action. A choice goes into `_USER`, and to the
 * profile dialog if there is one.
 */
#include "src/ui/dialog/avatarList.hpp"

#include "src/data/_AVATAR.hpp"
#include "src/player/_USER.hpp"
#include "src/ui/dialog/profile.hpp"
#include "src/ui/picture.hpp"

namespace vemdrel {
namespace {

constexpr int kColumns = 4;
constexpr double kSide = 70, kPitch = 80, kMargin = 10;

} // namespace

void AvatarListDialog::createScene() {
    addDim();
    addList(_("設定頭像"));
    addMargin(0, kMargin);
    for (const Avatar& avatar : _AVATAR->data) addTile(avatar);
    // Measured from the last tile added, so the data must not be empty and must end with a tile of
    // the bottom row.
    addMargin(scrollView->rows().back()->y + kSide / 2 + kMargin - 1, 1);
    backButton = addButton(_(" 取消 "), closing());
}

void AvatarListDialog::addTile(const Avatar& avatar) {
    // Ids count from 1: id 6 gives column 1 and row 1, hence x = _CX - 40 and y = 10 + 35 + 80 =
    // 125.
    const int column = (avatar.id - 1) % kColumns;
    const int row = (avatar.id - 1) / kColumns;
    const auto tile =
        _GROUP({.parent = scrollView, .x = _CX + (column - 1.5) * kPitch, .y = kMargin + kSide / 2 + row * kPitch});
    _IMG(avatar.pic, {.parent = tile, .wh = kSide});
    _RECT({.parent = tile, .wh = kSide, .alpha = 0.3, .bg = "#DBDBAA"});
    const auto highlight = _RECT({.parent = tile, .wh = kSide, .alpha = 0.4, .blendMode = BlendMode::add});
    scrollView->addRow(tile, highlight, guard([this, pic = avatar.pic] { choose(pic); }));
}

void AvatarListDialog::enterScene() {
    growPanel();
    _WAIT(200);
}

/// The results scene follows the save by itself, and the profile sends the backup when it closes.
void AvatarListDialog::choose(const std::string& pic) {
    _USER->picPath = pic;
    _USER->picDir = Dir::res;
    saveUser();
    if (const auto profile = storyboard->getScene<ProfileDialog>()) profile->picture->setImg(pic);
    hide();
}

} // namespace vemdrel
