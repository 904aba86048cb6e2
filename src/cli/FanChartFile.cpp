// The fan chart of the fan's operation saved in the format its file's name asks for.
#include "FanChartFile.h"

#include "render/ChartExport.h"
#include "report/FanChartOf.h"

#include <algorithm>
#include <cctype>

namespace flowsizer {
namespace {

// Picks a drawing format from the file name's extension and draws the fan's operation in it at one
// fixed size. The format is settled before the chart is built, so a name with another extension is
// refused with no drawing done.
constexpr QSize kChartSize{800, 600};

} // namespace

std::optional<ChartFileFormat> FanChartFormat(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // Lower case first, so "Chart.PDF" matches ".pdf"; taking unsigned char keeps std::tolower
    // defined for bytes above 127.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".svg") {
        return ChartFileFormat::Svg;
    }
    if (extension == ".png") {
        return ChartFileFormat::Png;
    }
    if (extension == ".pdf") {
        return ChartFileFormat::Pdf;
    }
    return std::nullopt;
}

std::string WriteFanChart(const FanOperation& operation, const std::filesystem::path& file) {
    const auto format = FanChartFormat(file);
    if (!format) {
        return file.string() + ": нужен файл .svg, .png или .pdf";
    }
    return SaveChart(FanChartOf(operation), *format, kChartSize, file).toStdString();
}

} // namespace flowsizer
