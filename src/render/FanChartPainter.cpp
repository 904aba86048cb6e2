// The fan chart's layers from back to front: grid and frame, the network's curve, the
// fan's curve, the points with their labels.
#include "FanChartPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace flowsizer {
namespace {

const QColor kGridColour(215, 215, 215);
const QColor kFrameColour(90, 90, 90);
const QColor kFanColour(31, 78, 153);
const QColor kSystemColour(192, 80, 77);
const QColor kDesignColour(120, 120, 120);
const QColor kRequiredColour(230, 120, 0);
const QColor kOperatingColour(0, 140, 60);
const QColor kLabelBackground(255, 255, 255, 215);

constexpr qreal kGap = 4;
constexpr qreal kMarkRadius = 4.5;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QFont LabelFont(const QFont& font) {
    QFont scaled(font);
    const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
    scaled.setPixelSize(static_cast<int>(std::max(8.0, std::round(size * 0.85))));
    return scaled;
}

// The plot rectangle and the linear mapping of the chart's box onto it.
class Frame {
public:
    Frame(const FanChart& chart, const QRectF& area, const QFont& font) : box_(chart.box) {
        const QFontMetricsF title(font);
        const QFontMetricsF labels(LabelFont(font));
        qreal widest = 0;
        for (const GridLine& line : chart.pressureAxis.grid) {
            widest = std::max(widest, labels.horizontalAdvance(Text(line.label)));
        }
        title_ = QRectF(area.left(), area.top() + 2, area.width(), title.height());
        const qreal top = title_.bottom() + kGap + labels.height() + 2;
        const qreal left = area.left() + widest + kGap + 2;
        const qreal right = area.right() - labels.horizontalAdvance("000000") / 2 - kGap;
        const qreal bottom = area.bottom() - 2 * labels.height() - kGap;
        plot_ = QRectF(QPointF(left, top), QPointF(right, bottom));
        area_ = area;
    }

    QPointF ToPixel(ChartPoint point) const {
        const double x = (point.flow - box_.flow.low) / (box_.flow.high - box_.flow.low);
        const double y = (point.loss - box_.loss.low) / (box_.loss.high - box_.loss.low);
        return {plot_.left() + x * plot_.width(), plot_.bottom() - y * plot_.height()};
    }

    const QRectF& Plot() const { return plot_; }
    const QRectF& Area() const { return area_; }
    const QRectF& Title() const { return title_; }

private:
    ChartBox box_;
    QRectF area_;
    QRectF plot_;
    QRectF title_;
};

void DrawGrid(QPainter& painter, const FanChart& chart, const Frame& frame) {
    const QRectF& plot = frame.Plot();
    QPainterPath path;
    for (const GridLine& line : chart.flowAxis.grid) {
        const qreal x = frame.ToPixel({line.value, 0}).x();
        path.moveTo(x, plot.top());
        path.lineTo(x, plot.bottom());
    }
    for (const GridLine& line : chart.pressureAxis.grid) {
        const qreal y = frame.ToPixel({0, line.value}).y();
        path.moveTo(plot.left(), y);
        path.lineTo(plot.right(), y);
    }
    painter.strokePath(path, QPen(kGridColour, 0));
    painter.setPen(QPen(kFrameColour, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    const QFontMetricsF metrics(painter.font());
    painter.setPen(Qt::black);
    for (const GridLine& line : chart.flowAxis.grid) {
        const qreal x = frame.ToPixel({line.value, 0}).x();
        const qreal width = metrics.horizontalAdvance(Text(line.label)) + 2;
        painter.drawText(QRectF(x - width / 2, plot.bottom() + 2, width, metrics.height()),
                         Qt::AlignCenter, Text(line.label));
    }
    for (const GridLine& line : chart.pressureAxis.grid) {
        const qreal y = frame.ToPixel({0, line.value}).y();
        painter.drawText(QRectF(frame.Area().left(), y - metrics.height() / 2,
                                plot.left() - kGap - frame.Area().left(), metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, Text(line.label));
    }
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + 2 + metrics.height(), plot.width(), metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, Text(chart.flowAxis.title));
    painter.drawText(QRectF(plot.left() + kGap, plot.top() - metrics.height() - 2, plot.width(),
                            metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, Text(chart.pressureAxis.title));
}

void DrawCurve(QPainter& painter, const Frame& frame, const ChartPolyline& points,
               const QColor& colour, qreal width) {
    QPolygonF polygon;
    for (const ChartPoint& point : points) {
        polygon << frame.ToPixel(point);
    }
    painter.setPen(QPen(colour, width));
    painter.drawPolyline(polygon);
}

QColor MarkColour(FanMarkKind kind) {
    switch (kind) {
    case FanMarkKind::Design:
        return kDesignColour;
    case FanMarkKind::Required:
        return kRequiredColour;
    case FanMarkKind::Operating:
        return kOperatingColour;
    }
    return kDesignColour;
}

// Each label right of its point or, where that is taken or outside, left, above or below.
void DrawMarks(QPainter& painter, const FanChart& chart, const Frame& frame) {
    std::vector<QRectF> taken;
    for (const FanChartMark& mark : chart.marks) {
        const QPointF centre = frame.ToPixel(mark.point);
        const QRectF rect(centre - QPointF(kMarkRadius, kMarkRadius),
                          QSizeF(2 * kMarkRadius, 2 * kMarkRadius));
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(MarkColour(mark.kind));
        painter.drawEllipse(rect);
        taken.push_back(rect);
    }
    painter.setBrush(Qt::NoBrush);
    const QFontMetricsF metrics(painter.font());
    for (const FanChartMark& mark : chart.marks) {
        const QString text = Text(mark.label);
        const QSizeF size(metrics.horizontalAdvance(text) + 4, metrics.height());
        const QPointF centre = frame.ToPixel(mark.point);
        const qreal offset = kMarkRadius + 3;
        const QPointF corners[] = {
            {centre.x() + offset, centre.y() - size.height() / 2},
            {centre.x() - offset - size.width(), centre.y() - size.height() / 2},
            {centre.x() - size.width() / 2, centre.y() - offset - size.height()},
            {centre.x() - size.width() / 2, centre.y() + offset},
            {centre.x() + offset, centre.y() + offset},
            {centre.x() - offset - size.width(), centre.y() - offset - size.height()},
        };
        for (const QPointF& corner : corners) {
            const QRectF rect(corner, size);
            const bool free = std::none_of(taken.begin(), taken.end(), [&](const QRectF& other) {
                return other.intersects(rect);
            });
            if (free && frame.Plot().contains(rect)) {
                painter.fillRect(rect, kLabelBackground);
                painter.setPen(MarkColour(mark.kind).darker(130));
                painter.drawText(rect, Qt::AlignCenter, text);
                taken.push_back(rect);
                break;
            }
        }
    }
}

void DrawLegend(QPainter& painter, const Frame& frame) {
    const QFontMetricsF metrics(painter.font());
    const QString fan = "вентилятор";
    const QString system = "сеть";
    const qreal line = 18;
    const qreal width =
        std::max(metrics.horizontalAdvance(fan), metrics.horizontalAdvance(system)) + line +
        3 * kGap;
    const QRectF box(frame.Plot().right() - width - kGap, frame.Plot().top() + kGap, width,
                     2 * metrics.height() + kGap);
    painter.fillRect(box, kLabelBackground);
    const auto entry = [&](int row, const QString& text, const QColor& colour) {
        const qreal y = box.top() + kGap / 2 + metrics.height() * (row + 0.5);
        painter.setPen(QPen(colour, 2));
        painter.drawLine(QPointF(box.left() + kGap, y), QPointF(box.left() + kGap + line, y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(box.left() + 2 * kGap + line, y - metrics.height() / 2,
                                width - line - 2 * kGap, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    entry(0, fan, kFanColour);
    entry(1, system, kSystemColour);
}

} // namespace

void PaintFanChart(QPainter& painter, const FanChart& chart, const QRectF& area,
                   const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const Frame frame(chart, area, font);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(frame.Title(), Qt::AlignHCenter, Text(chart.title));
    painter.setFont(LabelFont(font));
    DrawGrid(painter, chart, frame);
    painter.save();
    painter.setClipRect(frame.Plot());
    DrawCurve(painter, frame, chart.systemCurve, kSystemColour, 1.5);
    DrawCurve(painter, frame, chart.fanCurve, kFanColour, 2);
    painter.restore();
    DrawMarks(painter, chart, frame);
    DrawLegend(painter, frame);
    painter.restore();
}

} // namespace flowsizer
