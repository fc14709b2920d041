/*
 * Loads the window icon from PNG resources, as one 32-pixel image or as a QIcon offering four
 * sizes.
 */
#include "window/qt/game_pictures.h"

namespace bingo {

QImage gameIcon() { return QImage(QStringLiteral(":/pictures/window-icon-32.png")); }

QIcon gameWindowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/pictures/window-icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace bingo
