// The fan chart's inputs from the fan's operation, drawn by the chart kit and saved.
#include "FanChartFile.h"

#include "chart/FanChartModel.h"
#include "render/ChartExport.h"

#include <algorithm>
#include <cctype>

namespace flowsizer {
namespace {

constexpr QSize kChartSize{800, 600};

ChartPolyline Polyline(const std::vector<CurvePoint>& points) {
    ChartPolyline polyline;
    for (const CurvePoint& point : points) {
        polyline.push_back({point.flow, point.pressure});
    }
    return polyline;
}

FanChartInputs Inputs(const FanOperation& operation) {
    FanChartInputs inputs;
    inputs.fanName = operation.fanName;
    inputs.fanCurve = Polyline(operation.fanCurve);
    inputs.systemCurve = Polyline(operation.systemCurve);
    inputs.design = {operation.design.flow, operation.design.pressure};
    inputs.required = {operation.required.flow, operation.required.pressure};
    if (operation.operating) {
        inputs.operating = ChartPoint{operation.operating->flow, operation.operating->pressure};
    }
    return inputs;
}

} // namespace

std::optional<ChartFileFormat> FanChartFormat(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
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
    return SaveChart(BuildFanChart(Inputs(operation)), *format, kChartSize, file).toStdString();
}

} // namespace flowsizer
