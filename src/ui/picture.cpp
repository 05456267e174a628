#include "src/ui/picture.hpp"

#include "lib/fileSystem.hpp"
#include "lib/i18n.hpp"

namespace vemdrel {
namespace {

constexpr double kSide = 100;

} // namespace

Picture::Picture() {
    pic = _RECT({.parent = this, .wh = kSide});
    _IMG("img/ui/pic_border.png", {.parent = this, .y = 10, .scale = 0.6});
    name = _SHADOW_LABEL({.text = _("參賽者"), .fontSize = 14, .color = "#555", .shadowColor = {0, 0, 0, 30}},
                         {.parent = this, .y = 60});
}

void Picture::setImg(const std::string& path, Dir dir) {
    // The path comes from a stored or restored record, and a downloaded picture may have been cleared away since.
    auto picture = fileSystem->imgExists(path, dir) ? loadImage(path, dir) : nullptr;
    pic->setFill(picture ? std::move(picture) : loadImage("img/avatar/m/1.png"));
}

void Picture::setName(const std::string& text) {
    name->setText(text);
    name->setFontSize(14);
    if (name->width() > kSide) name->setFontSize(10.5);
}

} // namespace vemdrel
