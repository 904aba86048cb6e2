// What the program's drawings share: their colours and a transparent canvas.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

namespace flowsizer {

inline const QColor kSteel(176, 190, 204);
inline const QColor kSteelDark(96, 112, 128);
inline const QColor kAir(30, 110, 200);

// A transparent pixmap of `size` logical pixels with `ratio` device pixels to each.
QPixmap TransparentPixmap(QSize size, qreal ratio);

} // namespace flowsizer
