// QPainter drawings of the section, the duct, the icon and the button pictures.
#include "Pictures.h"

#include "gui/kit/PaintedIcon.h"
#include "gui/kit/PictureKit.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <utility>

namespace flowsizer {
namespace {

// A dimension line from `from` to `to` with arrow heads at both ends.
void DimensionLine(QPainter& painter, QPointF from, QPointF to) {
    painter.drawLine(from, to);
    const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-along.y(), along.x());
    constexpr double kHead = 5.0;
    constexpr double kHalfWidth = 2.5;
    for (const auto& [tip, direction] : {std::pair{from, along}, std::pair{to, -along}}) {
        painter.drawPolygon(QPolygonF({tip, tip + direction * kHead + across * kHalfWidth,
                                       tip + direction * kHead - across * kHalfWidth}));
    }
}

// A button picture drawn on a 16 by 16 grid, scaled to the size asked for.
QIcon IconOf(void (*draw)(QPainter&)) {
    constexpr int kGrid = 16;
    return PaintedIcon(
        [draw](QSize pixels) {
            QPixmap pixmap = TransparentPixmap(pixels, 1.0);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(pixels.width() / double(kGrid), pixels.height() / double(kGrid));
            draw(painter);
            return pixmap;
        },
        {QSize(kGrid, kGrid)});
}

} // namespace

QPixmap SectionPicture(QSize size, qreal ratio, const QFont& font, const QColor& ink) {
    QPixmap pixmap = TransparentPixmap(size, ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF section(26, 10, size.width() - 36, size.height() - 38);

    painter.setPen(QPen(kSteelDark, 1));
    painter.setBrush(kSteel);
    painter.drawRect(section);
    painter.setBrush(Qt::white);
    painter.drawRect(section.adjusted(4, 4, -4, -4));

    painter.setPen(QPen(ink, 1));
    painter.setBrush(ink);
    const double left = section.left() - 10;
    DimensionLine(painter, {left, section.top()}, {left, section.bottom()});
    const double below = section.bottom() + 10;
    DimensionLine(painter, {section.left(), below}, {section.right(), below});

    QFont letters(font);
    letters.setPixelSize(13);
    letters.setBold(true);
    painter.setFont(letters);
    painter.drawText(QRectF(0, section.top(), left - 2, section.height()),
                     Qt::AlignRight | Qt::AlignVCenter, "A");
    painter.drawText(QRectF(section.left(), below + 2, section.width(), 16), Qt::AlignHCenter, "B");
    return pixmap;
}

QIcon MagnifierIcon() {
    return IconOf([](QPainter& painter) {
        painter.setPen(QPen(kSteelDark, 2));
        painter.setBrush(QColor(220, 235, 250));
        painter.drawEllipse(QRectF(2, 2, 9, 9));
        painter.setPen(QPen(kSteelDark, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(10, 10), QPointF(14, 14));
    });
}

QIcon PlusIcon() {
    return IconOf([](QPainter& painter) {
        painter.setPen(QPen(QColor(40, 150, 60), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(8, 3), QPointF(8, 13));
        painter.drawLine(QPointF(3, 8), QPointF(13, 8));
    });
}

QIcon CrossIcon() {
    return IconOf([](QPainter& painter) {
        painter.setPen(QPen(QColor(200, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(4, 4), QPointF(12, 12));
        painter.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
}

QIcon ChartIcon() {
    return IconOf([](QPainter& painter) {
        painter.setPen(QPen(kSteelDark, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(1.5, 1.5, 13, 13));
        painter.setPen(QPen(kSteel, 1));
        for (const double line : {5.5, 9.5}) {
            painter.drawLine(QPointF(line, 2), QPointF(line, 14));
            painter.drawLine(QPointF(2, line), QPointF(14, line));
        }
        painter.setPen(QPen(kAir, 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(3.5, 12.5), QPointF(12.5, 4));
        painter.setPen(QPen(QColor(200, 40, 40), 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(3.5, 8.5), QPointF(9, 3.5));
    });
}

} // namespace flowsizer
