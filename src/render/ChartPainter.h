// Drawing the friction chart with QPainter, the same on a widget, an image, SVG and PDF.
#pragma once

#include "chart/ChartTypes.h"

#include <QFont>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace flowsizer {

// The plot rectangle inside an area and the mapping between its pixels and the chart's
// logarithmic axes.
class ChartFrame {
public:
    ChartFrame(const FrictionChart& chart, const QRectF& area, const QFont& font);

    const QRectF& Area() const { return area_; }
    const QRectF& Plot() const { return plot_; }
    const QRectF& TitleArea() const { return title_; }
    QPointF ToPixel(ChartPoint point) const;
    ChartPoint FromPixel(QPointF pixel) const;

private:
    ChartBox box_;
    QRectF area_;
    QRectF plot_;
    QRectF title_;
};

// `font` sets the family and the size of the title; the labels are a little smaller.
void PaintFrictionChart(QPainter& painter, const FrictionChart& chart, const QRectF& area,
                        const QFont& font);

} // namespace flowsizer
