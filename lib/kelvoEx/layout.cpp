/*
 * Derives the shared screen measures from the content size and looks up the language's fonts, with
 * the base font standing in for a missing second one.
 */
#include "lib/kelvoEx/layout.hpp"

#include "lib/i18n.hpp"

namespace vemdrel {
namespace {

constexpr Vec2 kArtSize{360, 570};
constexpr double kDefaultFontSize = 15;

} // namespace

void setContentSize(Vec2 size) {
    _W = size.x;
    _H = size.y;
    _CX = _W / 2;
    _CY = _H / 2;
    // The larger ratio covers both sides: 400 by 600 gives 400 by about 633.
    const double cover = std::max({1.0, _W / kArtSize.x, _H / kArtSize.y});
    _MW = kArtSize.x * cover;
    _MH = kArtSize.y * cover;
}

std::string getFont(FontStyle style) { return _("_FONT", style == FontStyle::bold ? "bold" : "normal"); }

double getFontSize() { return _("_FONT_SIZE", kDefaultFontSize); }

std::string secondFont() { return _("_FONT_2ND", getFont()); }

double secondFontSize() { return _("_FONTSIZE_2ND", getFontSize()); }

} // namespace vemdrel
