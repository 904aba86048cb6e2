// QPainter drawing of the program's emblem and icon.
#include "ApplicationIcon.h"

#include "PaintedIcon.h"
#include "PictureKit.h"

#include <QPainter>
#include <QPolygonF>

namespace flowsizer {
namespace {

void AirArrow(QPainter& painter, QPointF from, QPointF to, double width) {
    painter.setPen(QPen(kAir, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to - QPointF(width * 1.5, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAir);
    painter.drawPolygon(QPolygonF(
        {to, to - QPointF(width * 3, width * 1.8), to - QPointF(width * 3, -width * 1.8)}));
}

} // namespace

QPixmap DuctPicture(QSize size, qreal ratio) {
    QPixmap pixmap = TransparentPixmap(size, ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();

    // Front opening, top and side faces of a duct running away to the upper right.
    const QRectF front(w * 0.08, h * 0.38, w * 0.46, h * 0.46);
    const QPointF depth(w * 0.36, -h * 0.3);
    const QPolygonF top(
        {front.topLeft(), front.topLeft() + depth, front.topRight() + depth, front.topRight()});
    const QPolygonF side({front.topRight(), front.topRight() + depth, front.bottomRight() + depth,
                          front.bottomRight()});
    painter.setPen(QPen(kSteelDark, 1.2));
    painter.setBrush(kSteel.lighter(115));
    painter.drawPolygon(top);
    painter.setBrush(kSteel.darker(110));
    painter.drawPolygon(side);
    painter.setBrush(kSteelDark.darker(130));
    painter.drawRect(front);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kSteel, 1.2));
    painter.drawRect(front.adjusted(4, 4, -4, -4));

    // Seams of the sections.
    painter.setPen(QPen(kSteelDark, 1));
    for (const double share : {0.35, 0.7}) {
        const QPointF step = depth * share;
        painter.drawLine(front.topLeft() + step, front.topRight() + step);
        painter.drawLine(front.topRight() + step, front.bottomRight() + step);
    }

    AirArrow(painter, {front.left() + w * 0.04, front.center().y()},
             {front.right() - w * 0.06, front.center().y()}, 3.0);
    AirArrow(painter, {front.left() + w * 0.08, front.center().y() + h * 0.12},
             {front.right() - w * 0.14, front.center().y() + h * 0.12}, 2.0);
    return pixmap;
}

QIcon ApplicationIcon() {
    return PaintedIcon([](QSize pixels) { return DuctPicture(pixels); },
                       {QSize(16, 16), QSize(32, 32), QSize(64, 64), QSize(128, 128)});
}

} // namespace flowsizer
