// The screen's measures and fonts. Every layer is centred, so inside a scene (0, 0) is the middle of the screen.
#pragma once

#include "engine/geometry.hpp"

#include <string>

namespace vemdrel {

/// The design area, which every screen shows at least.
inline constexpr double _SW = 320, _SH = 480;

/// The content size, and half of it.
inline constinit double _W = _SW, _H = _SH, _CX = _SW / 2, _CY = _SH / 2;
/// The size of full-bleed art: 360 by 570, enlarged on a screen that this would not cover.
inline constinit double _MW = 360, _MH = 570;

/// Sets the measures above. They stay as they are for the life of the application.
void setContentSize(Vec2 size);

/// The coordinate so many units inside an edge.
inline double _TOP(double inset = 0) { return -_CY + inset; }
inline double _BOTTOM(double inset = 0) { return _CY - inset; }
inline double _LEFT(double inset = 0) { return -_CX + inset; }
inline double _RIGHT(double inset = 0) { return _CX - inset; }

enum class FontStyle { normal, bold };

/// The base font and its size in the active language.
std::string getFont(FontStyle style = FontStyle::normal);
double getFontSize();

/// The language's display face for titles and speech, or else the base font.
std::string secondFont();
double secondFontSize();

} // namespace vemdrel
