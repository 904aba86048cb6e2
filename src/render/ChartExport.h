// The friction and fan charts as PNG, SVG or PDF files, each drawn by its one painting routine.
#pragma once

#include "chart/ChartTypes.h"
#include "chart/FanChartModel.h"

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QString>

#include <filesystem>

namespace flowsizer {

enum class ChartFileFormat { Png, Svg, Pdf };

// The font of exported charts: a sans-serif family that has Cyrillic.
QFont ChartExportFont();

// The file's bytes for a chart of `size` logical pixels; a PNG has twice as many pixels
// in each direction, so it stays sharp on a high-density screen or in print.
QByteArray RenderChart(const FrictionChart& chart, ChartFileFormat format, QSize size);

// Writes the file as every export is written: an old file stays whole until the new one
// is complete. The path's bytes are the file's name as given, UTF-8 or not. Returns an
// empty text, or what went wrong and where.
QString SaveChart(const FrictionChart& chart, ChartFileFormat format, QSize size,
                  const std::filesystem::path& path);

// The same for the fan chart.
QByteArray RenderChart(const FanChart& chart, ChartFileFormat format, QSize size);
QString SaveChart(const FanChart& chart, ChartFileFormat format, QSize size,
                  const std::filesystem::path& path);

} // namespace flowsizer
