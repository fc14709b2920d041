/*
 * Loads the splash picture from the Qt resources; a device pixel ratio above 1, say 1.25, gets the
 * @2x one.
 */
#include "window/qt/game_pictures.h"

namespace bingo {

QImage splashPicture() { return QImage(QStringLiteral(":/pictures/splash.png")); }

QPixmap splashPixmap(qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1)
        return QPixmap(QStringLiteral(":/pictures/splash.png"));
    QPixmap fine(QStringLiteral(":/pictures/splash@2x.png"));
    fine.setDevicePixelRatio(2);
    return fine;
}

} // namespace bingo
