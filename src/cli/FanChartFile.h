// The fan chart of a calculated network written to an SVG, PNG or PDF file.
#pragma once

#include "network/SystemCurve.h"
#include "render/ChartExport.h"

#include <filesystem>
#include <optional>
#include <string>

namespace flowsizer {

// The format named by the file's extension (.svg, .png, .pdf, any case); nullopt for others.
std::optional<ChartFileFormat> FanChartFormat(const std::filesystem::path& file);

// Needs a GUI application object (HeadlessPdf) for the fonts. Returns an empty text or what went
// wrong and where.
std::string WriteFanChart(const FanOperation& operation, const std::filesystem::path& file);

} // namespace flowsizer
