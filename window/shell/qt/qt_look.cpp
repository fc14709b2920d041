// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/qt_look.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>
#include <memory>

namespace bingo {

namespace {
constexpr const char* classicStyle = "Windows";
// The stand-ins for the layouts' "MS Sans Serif", nearest first: Liberation
// Sans has Arial's metrics, the nearest to it.
const QStringList& standInFaces()
{
    static const QStringList faces{"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"};
    return faces;
}
} // namespace

void chooseClassicStyle()
{
    if (QStyle* classic = QStyleFactory::create(QString::fromLatin1(classicStyle)))
        QApplication::setStyle(classic);
}

QPalette classicPalette()
{
    const std::unique_ptr<QStyle> classic(QStyleFactory::create(QString::fromLatin1(classicStyle)));
    QPalette palette = classic ? classic->standardPalette() : QPalette(Qt::black, QColor(212, 208, 200));
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    }
    return palette;
}

int pixels(double twips) { return static_cast<int>(std::lround(twips / twipsPerPixel)); }

QRect pixelRect(const Rect& twips)
{
    return {pixels(twips.x), pixels(twips.y), pixels(twips.width), pixels(twips.height)};
}

QColor qtColour(Colour colour)
{
    if (!colour.isSystem())
        return QColor(colour.red(), colour.green(), colour.blue());
    const QPalette theme = QApplication::palette();
    switch (colour.role()) {
    // The window colours are those of a document or list on the theme
    // (white, black on most); a window's own face is the button face.
    case SystemColour::WindowBackground:
        return theme.color(QPalette::Base);
    case SystemColour::WindowText:
        return theme.color(QPalette::Text);
    case SystemColour::ButtonFace:
        return theme.color(QPalette::Window);
    }
    return theme.color(QPalette::Window);
}

int fontPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont qtFont(const FontSpec& font)
{
    // The stand-ins are asked for by name: a face that is not installed
    // first would cost Qt a look-up of fontconfig's fallbacks for it.
    QFont result;
    result.setFamilies(standInFaces());
    result.setPixelSize(fontPixels(font.points));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    // The stand-ins hold every letter of the game's languages, so no
    // fallback fonts are looked up for a missing one: that look-up was a
    // sixth of the splash's first drawing.
    result.setStyleStrategy(QFont::NoFontMerging);
    return result;
}

} // namespace bingo
