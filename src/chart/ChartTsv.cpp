// Writing the chart's points as TSV.
#include "ChartTsv.h"

#include "ShortestText.h"

namespace flowsizer {
namespace {

void WritePoints(std::ostream& out, const char* kind, const std::string& key,
                 const ChartPolyline& points) {
    for (const ChartPoint& point : points) {
        out << kind << '\t' << key << '\t' << ShortestText(point.flow) << '\t'
            << ShortestText(point.loss) << '\n';
    }
}

} // namespace

void WriteChartTsv(std::ostream& out, const FrictionChart& chart) {
    for (const DiameterCurve& curve : chart.diameters) {
        WritePoints(out, "D", MillimetresText(curve.diameter), curve.points);
    }
    for (const VelocityLine& line : chart.velocities) {
        WritePoints(out, "V", ShortestText(line.velocity), line.points);
    }
}

} // namespace flowsizer
