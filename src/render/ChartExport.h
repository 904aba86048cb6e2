// The friction chart as a PNG, SVG or PDF file, drawn by the chart's one painting routine.
#pragma once

#include "chart/ChartTypes.h"

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QString>

namespace flowsizer {

enum class ChartFileFormat { Png, Svg, Pdf };

// The font of exported charts: a sans-serif family that has Cyrillic.
QFont ChartExportFont();

// The file's bytes for a chart of `size` logical pixels; a PNG has twice as many pixels
// in each direction, so it stays sharp on a high-density screen or in print.
QByteArray RenderChart(const FrictionChart& chart, ChartFileFormat format, QSize size);

// Writes the file as every export is written: an old file stays whole until the new one
// is complete. Returns an empty text, or what went wrong and where.
QString SaveChart(const FrictionChart& chart, ChartFileFormat format, QSize size,
                  const QString& path);

} // namespace flowsizer
