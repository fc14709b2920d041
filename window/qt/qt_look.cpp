#include "window/qt/qt_look.h"

#include <QApplication>
#include <QPalette>

#include <cmath>

namespace bingo {

namespace {
constexpr const char* designFace = "MS Sans Serif";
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
    QFont result(QString::fromLatin1(designFace));
    result.setPixelSize(fontPixels(font.points));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

void installFontSubstitutes()
{
    // Liberation Sans has Arial's metrics, the nearest to the design face.
    QFont::insertSubstitutions(QString::fromLatin1(designFace),
                               {"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"});
}

} // namespace bingo
