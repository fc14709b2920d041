// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/colour.h"
#include "window/toolkit/form_layout.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

// How the layouts' units, colours and fonts are drawn on screen.
namespace bingo {

inline constexpr int twipsPerPixel = 15;

// Layout values are whole pixels; window positions may fall on a half.
int pixels(double twips);
QRect pixelRect(const Rect& twips);

// An RGB colour as it is; a system colour as the theme draws that role.
QColor qtColour(Colour colour);

// A stand-in for "MS Sans Serif" at a pixel size fixed from the points at
// 96 dots per inch, so text fits the twip layout whatever the screen's
// setting.
QFont qtFont(const FontSpec& font);
int fontPixels(double points);

// The classic style the layouts were made for: captions on the frames'
// edges, plain check marks in the menus. Called before QApplication is made,
// so that Qt's own -style option and QT_STYLE_OVERRIDE still win.
void chooseClassicStyle();

// The game's own light classic palette, with every role of every group set,
// so that no desktop theme, dark or light, fills one in: the layouts' fixed
// colours are chosen for it.
QPalette classicPalette();

} // namespace bingo
