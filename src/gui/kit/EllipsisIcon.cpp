// The "…" of a field that opens a picker, painted in the field's own font and colour.
#include "EllipsisIcon.h"

#include "PaintedIcon.h"

#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace flowsizer {
namespace {

constexpr int kIconSide = 16;

} // namespace

// The action sits inside the field, so the window's layout keeps its design geometry. The
// dots take the field's text colour and are drawn for the screen's pixel ratio.
QIcon EllipsisIcon(const QLineEdit& field) {
    const QFont font = field.font();
    const QColor colour = field.palette().color(QPalette::Text);
    return PaintedIcon(
        [font, colour](QSize pixels) {
            QPixmap pixmap(pixels);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.scale(pixels.width() / double(kIconSide), pixels.height() / double(kIconSide));
            painter.setFont(font);
            painter.setPen(colour);
            painter.drawText(QRect(0, 0, kIconSide, kIconSide), Qt::AlignCenter, "…");
            return pixmap;
        },
        {QSize(kIconSide, kIconSide)});
}

} // namespace flowsizer
