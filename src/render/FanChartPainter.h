// Drawing the fan chart with QPainter, in the friction chart's style, on any paint device.
#pragma once

#include "chart/FanChartModel.h"

#include <QFont>
#include <QRectF>

class QPainter;

namespace flowsizer {

// `font` sets the family and the size of the title; the labels are a little smaller.
void PaintFanChart(QPainter& painter, const FanChart& chart, const QRectF& area, const QFont& font);

} // namespace flowsizer
