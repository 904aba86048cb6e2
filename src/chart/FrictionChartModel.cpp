// Curves of the catalogue diameters, lines of equal velocity, the grid, title and marks.
#include "FrictionChartModel.h"

#include "ChartTexts.h"
#include "LogScale.h"

#include "hydraulics/AirProperties.h"
#include "hydraulics/DuctFlow.h"
#include "hydraulics/DuctGeometry.h"

#include <cmath>

namespace flowsizer {
namespace {

constexpr double kSecondsPerHour = 3600;

double RoundDuctFlow(double velocity, double diameter) {
    return velocity * RoundArea(diameter) * kSecondsPerHour;
}

DiameterCurve CurveOfDiameter(double diameter, const ChartConditions& conditions, double density,
                              const ChartBox& box) {
    DiameterCurve curve;
    curve.diameter = diameter;
    curve.label = DiameterLabel(diameter);
    ChartPolyline points;
    for (double flow : LogSpaced(RoundDuctFlow(kCurveLowestVelocity, diameter),
                                 RoundDuctFlow(kCurveHighestVelocity, diameter), kChartSamples)) {
        points.push_back({flow, RoundDuctLoss(flow, diameter, conditions.material, density)});
    }
    curve.points = ClipToBox(points, box);
    return curve;
}

VelocityLine LineOfVelocity(double velocity, const ChartConditions& conditions, double density,
                            const ChartBox& box) {
    VelocityLine line;
    line.velocity = velocity;
    line.dynamicPressure = DynamicPressure(velocity, density);
    line.label = VelocityLabel(velocity, line.dynamicPressure);
    ChartPolyline points;
    for (double diameter : LogSpaced(kLineSmallestDiameter, kLineLargestDiameter, kChartSamples)) {
        const double flow = RoundDuctFlow(velocity, diameter);
        points.push_back({flow, RoundDuctLoss(flow, diameter, conditions.material, density)});
    }
    line.points = ClipToBox(points, box);
    return line;
}

// Lines at 1 to 9 times each power of ten inside the range; the powers are major.
std::vector<GridLine> DecadeGrid(const ChartRange& range) {
    std::vector<GridLine> grid;
    const int firstDecade = static_cast<int>(std::floor(std::log10(range.low)));
    const int lastDecade = static_cast<int>(std::floor(std::log10(range.high)));
    for (int decade = firstDecade; decade <= lastDecade; ++decade) {
        const double power = std::pow(10.0, decade);
        for (int step = 1; step <= 9; ++step) {
            // Computed as a quotient for negative decades, so 0.01 is the double 0.01.
            const double value = decade < 0 ? step / std::pow(10.0, -decade) : step * power;
            if (range.Contains(value)) {
                grid.push_back({value, step == 1, step == 1 ? GridLabel(value) : ""});
            }
        }
    }
    return grid;
}

void AddMark(FrictionChart& chart, MarkShape shape, ChartPoint point, std::string label) {
    if (chart.box.Contains(point)) {
        chart.marks.push_back({shape, point, std::move(label)});
    }
}

} // namespace

double ChartDensity(const ChartConditions& conditions) {
    return AirDensity(conditions.temperature, conditions.pressure);
}

double RoundDuctLoss(double flow, double diameter, const TDuctMaterial& material, double density) {
    return DuctFlow(flow, RoundArea(diameter), diameter, material.Roughness, density).R;
}

FrictionChart BuildFrictionChart(const ChartInputs& inputs) {
    const ChartConditions& conditions = inputs.conditions;
    const double density = ChartDensity(conditions);

    FrictionChart chart;
    chart.title =
        ChartTitle(conditions.temperature, conditions.pressure, density, conditions.material);
    chart.flowAxis = {"L, м³/ч", DecadeGrid(chart.box.flow)};
    chart.lossAxis = {"R, Па/м", DecadeGrid(chart.box.loss)};
    for (double diameter : inputs.diameters) {
        chart.diameters.push_back(CurveOfDiameter(diameter, conditions, density, chart.box));
    }
    for (double velocity : kChartVelocities) {
        chart.velocities.push_back(LineOfVelocity(velocity, conditions, density, chart.box));
    }

    if (const auto& round = inputs.roundDuct) {
        const double loss =
            RoundDuctLoss(round->flow, round->diameter, conditions.material, density);
        AddMark(chart, MarkShape::Round, {round->flow, loss}, RoundMarkLabel(round->diameter));
    }
    if (const auto& rectangle = inputs.rectangularDuct) {
        const double equivalent = RectangularEquivalentDiameter(rectangle->a, rectangle->b);
        const double loss = DuctFlow(rectangle->flow, RectangularArea(rectangle->a, rectangle->b),
                                     equivalent, rectangle->material.Roughness, density)
                                .R;
        AddMark(chart, MarkShape::Rectangular, {rectangle->flow, loss},
                RectangularMarkLabel(rectangle->a, rectangle->b, equivalent));
    }
    return chart;
}

} // namespace flowsizer
