// The chart's layers from back to front: grid, frame, velocity lines, diameter curves,
// marks, then the labels, each placed where it overlaps no other.
#include "ChartPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <vector>

namespace flowsizer {
namespace {

const QColor kMinorGridColour(232, 232, 232);
const QColor kMajorGridColour(190, 190, 190);
const QColor kFrameColour(90, 90, 90);
const QColor kDiameterColour(31, 78, 153);
const QColor kVelocityColour(192, 80, 77);
const QColor kRoundMarkColour(0, 140, 60);
const QColor kRectangularMarkColour(230, 120, 0);
const QColor kLabelBackground(255, 255, 255, 215);

constexpr qreal kGap = 4;
constexpr qreal kMarkRadius = 4;
// Every how many points along a curve a label may sit.
constexpr int kLabelStride = 3;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QFont Scaled(const QFont& font, qreal factor, qreal smallest) {
    QFont scaled(font);
    const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
    scaled.setPixelSize(static_cast<int>(std::max(smallest, std::round(size * factor))));
    return scaled;
}

QFont LabelFont(const QFont& font) {
    return Scaled(font, 0.85, 8);
}

qreal WidestLabel(const std::vector<GridLine>& grid, const QFontMetricsF& metrics) {
    qreal widest = 0;
    for (const GridLine& line : grid) {
        widest = std::max(widest, metrics.horizontalAdvance(Text(line.label)));
    }
    return widest;
}

// Rectangles already taken by labels and marks; a label goes only where it fits.
class LabelPlaces {
public:
    explicit LabelPlaces(const QRectF& bounds) : bounds_(bounds) {}

    void Take(const QRectF& rect) { taken_.push_back(rect); }

    bool TryTake(const QRectF& rect) {
        if (!bounds_.contains(rect)) {
            return false;
        }
        for (const QRectF& other : taken_) {
            if (other.intersects(rect)) {
                return false;
            }
        }
        taken_.push_back(rect);
        return true;
    }

private:
    QRectF bounds_;
    std::vector<QRectF> taken_;
};

void DrawLabel(QPainter& painter, const QRectF& rect, const QString& text, const QColor& colour) {
    painter.fillRect(rect, kLabelBackground);
    painter.setPen(colour);
    painter.drawText(rect, Qt::AlignCenter, text);
}

// The label's box centred on one of the polyline's points, tried from `fromEnd` backwards
// or from the start forwards; drawn at the first place that is free.
void PlaceAlong(QPainter& painter, LabelPlaces& places, const ChartFrame& frame,
                const ChartPolyline& points, const QString& text, const QColor& colour,
                bool fromEnd) {
    if (points.empty()) {
        return;
    }
    const QFontMetricsF metrics(painter.font());
    const QSizeF size(metrics.horizontalAdvance(text) + 4, metrics.height());
    const int count = static_cast<int>(points.size());
    for (int step = 0; step < count; step += kLabelStride) {
        const int index = fromEnd ? count - 1 - step : step;
        const QPointF centre = frame.ToPixel(points[static_cast<std::size_t>(index)]);
        const QRectF rect(centre - QPointF(size.width() / 2, size.height() / 2), size);
        if (places.TryTake(rect)) {
            DrawLabel(painter, rect, text, colour);
            return;
        }
    }
}

QPolygonF Pixels(const ChartFrame& frame, const ChartPolyline& points) {
    QPolygonF polygon;
    for (const ChartPoint& point : points) {
        polygon << frame.ToPixel(point);
    }
    return polygon;
}

// The grid goes as one path per kind of line, so that the only polylines of the
// drawing are the chart's curves.
void DrawGrid(QPainter& painter, const FrictionChart& chart, const ChartFrame& frame) {
    const QRectF& plot = frame.Plot();
    for (const bool major : {false, true}) {
        QPainterPath path;
        for (const GridLine& line : chart.flowAxis.grid) {
            if (line.major == major) {
                const qreal x = frame.ToPixel({line.value, chart.box.loss.low}).x();
                path.moveTo(x, plot.top());
                path.lineTo(x, plot.bottom());
            }
        }
        for (const GridLine& line : chart.lossAxis.grid) {
            if (line.major == major) {
                const qreal y = frame.ToPixel({chart.box.flow.low, line.value}).y();
                path.moveTo(plot.left(), y);
                path.lineTo(plot.right(), y);
            }
        }
        painter.strokePath(path, QPen(major ? kMajorGridColour : kMinorGridColour, 0));
    }
    painter.setPen(QPen(kFrameColour, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
}

void DrawAxisLabels(QPainter& painter, const FrictionChart& chart, const ChartFrame& frame) {
    const QRectF& plot = frame.Plot();
    const QFontMetricsF metrics(painter.font());
    painter.setPen(Qt::black);
    for (const GridLine& line : chart.flowAxis.grid) {
        if (!line.label.empty()) {
            const qreal x = frame.ToPixel({line.value, chart.box.loss.low}).x();
            const qreal width = metrics.horizontalAdvance(Text(line.label));
            painter.drawText(QRectF(x - width / 2, plot.bottom() + 2, width, metrics.height()),
                             Qt::AlignCenter, Text(line.label));
        }
    }
    for (const GridLine& line : chart.lossAxis.grid) {
        if (!line.label.empty()) {
            const qreal y = frame.ToPixel({chart.box.flow.low, line.value}).y();
            painter.drawText(QRectF(frame.Area().left(), y - metrics.height() / 2,
                                    plot.left() - kGap - frame.Area().left(), metrics.height()),
                             Qt::AlignRight | Qt::AlignVCenter, Text(line.label));
        }
    }
    const QString flowTitle = Text(chart.flowAxis.title);
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + 2 + metrics.height(), plot.width(), metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, flowTitle);
    painter.drawText(QRectF(frame.Area().left(), plot.top() - metrics.height() - 2, plot.width(),
                            metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, Text(chart.lossAxis.title));
}

QRectF MarkRect(QPointF centre) {
    return {centre - QPointF(kMarkRadius, kMarkRadius), QSizeF(2 * kMarkRadius, 2 * kMarkRadius)};
}

void DrawMarks(QPainter& painter, const FrictionChart& chart, const ChartFrame& frame,
               LabelPlaces& places) {
    for (const ChartMark& mark : chart.marks) {
        const QRectF rect = MarkRect(frame.ToPixel(mark.point));
        const bool round = mark.shape == MarkShape::Round;
        const QColor colour = round ? kRoundMarkColour : kRectangularMarkColour;
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(colour);
        if (round) {
            painter.drawEllipse(rect);
        } else {
            painter.drawRect(rect);
        }
        places.Take(rect);
    }
    painter.setBrush(Qt::NoBrush);
    const QFontMetricsF metrics(painter.font());
    for (const ChartMark& mark : chart.marks) {
        const QString text = Text(mark.label);
        const QSizeF size(metrics.horizontalAdvance(text) + 4, metrics.height());
        const QPointF centre = frame.ToPixel(mark.point);
        const qreal offset = kMarkRadius + 2;
        // Right, left, above, below the mark.
        const QPointF corners[] = {
            {centre.x() + offset, centre.y() - size.height() / 2},
            {centre.x() - offset - size.width(), centre.y() - size.height() / 2},
            {centre.x() - size.width() / 2, centre.y() - offset - size.height()},
            {centre.x() - size.width() / 2, centre.y() + offset},
        };
        for (const QPointF& corner : corners) {
            const QRectF rect(corner, size);
            if (places.TryTake(rect)) {
                DrawLabel(painter, rect, text, Qt::black);
                break;
            }
        }
    }
}

} // namespace

ChartFrame::ChartFrame(const FrictionChart& chart, const QRectF& area, const QFont& font)
    : box_(chart.box), area_(area) {
    const QFontMetricsF titleMetrics(font);
    const QFontMetricsF labelMetrics(LabelFont(font));
    const QRectF titleBounds =
        titleMetrics.boundingRect(QRectF(area.left(), area.top(), area.width(), area.height()),
                                  Qt::AlignHCenter | Qt::TextWordWrap, Text(chart.title));
    title_ = QRectF(area.left(), area.top() + 2, area.width(), titleBounds.height());
    const qreal lineHeight = labelMetrics.height();
    const qreal left = area.left() + WidestLabel(chart.lossAxis.grid, labelMetrics) + kGap + 2;
    const qreal top = title_.bottom() + kGap + lineHeight + 2;
    const qreal right = area.right() - WidestLabel(chart.flowAxis.grid, labelMetrics) / 2 - kGap;
    const qreal bottom = area.bottom() - 2 * lineHeight - kGap;
    plot_ = QRectF(QPointF(left, top), QPointF(right, bottom));
}

QPointF ChartFrame::ToPixel(ChartPoint point) const {
    const double x =
        std::log(point.flow / box_.flow.low) / std::log(box_.flow.high / box_.flow.low);
    const double y =
        std::log(point.loss / box_.loss.low) / std::log(box_.loss.high / box_.loss.low);
    return {plot_.left() + x * plot_.width(), plot_.bottom() - y * plot_.height()};
}

ChartPoint ChartFrame::FromPixel(QPointF pixel) const {
    const double x = (pixel.x() - plot_.left()) / plot_.width();
    const double y = (plot_.bottom() - pixel.y()) / plot_.height();
    return {box_.flow.low * std::pow(box_.flow.high / box_.flow.low, x),
            box_.loss.low * std::pow(box_.loss.high / box_.loss.low, y)};
}

void PaintFrictionChart(QPainter& painter, const FrictionChart& chart, const QRectF& area,
                        const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const ChartFrame frame(chart, area, font);

    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(frame.TitleArea(), Qt::AlignHCenter | Qt::TextWordWrap, Text(chart.title));

    painter.setFont(LabelFont(font));
    DrawGrid(painter, chart, frame);
    DrawAxisLabels(painter, chart, frame);

    painter.setPen(QPen(kVelocityColour, 1, Qt::DashLine));
    for (const VelocityLine& line : chart.velocities) {
        if (!line.points.empty()) {
            painter.drawPolyline(Pixels(frame, line.points));
        }
    }
    painter.setPen(QPen(kDiameterColour, 1));
    for (const DiameterCurve& curve : chart.diameters) {
        if (!curve.points.empty()) {
            painter.drawPolyline(Pixels(frame, curve.points));
        }
    }

    LabelPlaces places(frame.Plot());
    DrawMarks(painter, chart, frame, places);
    for (const VelocityLine& line : chart.velocities) {
        PlaceAlong(painter, places, frame, line.points, Text(line.label), kVelocityColour, true);
    }
    for (const DiameterCurve& curve : chart.diameters) {
        PlaceAlong(painter, places, frame, curve.points, Text(curve.label), kDiameterColour, true);
    }
    painter.restore();
}

} // namespace flowsizer
