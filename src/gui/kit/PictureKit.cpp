// The transparent canvas the drawings start from.
#include "PictureKit.h"

namespace flowsizer {

QPixmap TransparentPixmap(QSize size, qreal ratio) {
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace flowsizer
