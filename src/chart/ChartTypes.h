// The friction chart as plain data: the box, its grid, the curves, their labels and marks.
#pragma once

#include <string>
#include <vector>

namespace flowsizer {

// One point of the chart: air flow L in m³/h and specific friction loss R in Pa/m.
struct ChartPoint {
    double flow = 0;
    double loss = 0;
    bool operator==(const ChartPoint&) const = default;
};

using ChartPolyline = std::vector<ChartPoint>;

struct ChartRange {
    double low = 0;
    double high = 0;
    bool Contains(double value) const { return value >= low && value <= high; }
};

// The visible part of the chart, both axes logarithmic.
struct ChartBox {
    ChartRange flow{10, 100000};
    ChartRange loss{0.01, 30};
    bool Contains(ChartPoint point) const {
        return flow.Contains(point.flow) && loss.Contains(point.loss);
    }
};

// A line of the grid at `value` on its axis: the decades are major and carry a label.
struct GridLine {
    double value = 0;
    bool major = false;
    std::string label;
};

struct ChartAxis {
    std::string title;
    std::vector<GridLine> grid;
};

// R against L for one catalogue diameter, between the lowest and the highest velocity.
struct DiameterCurve {
    double diameter = 0; // m
    std::string label;   // the diameter in millimetres
    ChartPolyline points;
};

// The flows and losses at one velocity over the range of diameters.
struct VelocityLine {
    double velocity = 0;        // m/s
    double dynamicPressure = 0; // Pa, at the chart's air density
    std::string label;          // "V м/с · Pd Па"
    ChartPolyline points;
};

enum class MarkShape { Round, Rectangular };

// A duct of the results grid at its flow and loss.
struct ChartMark {
    MarkShape shape = MarkShape::Round;
    ChartPoint point;
    std::string label;
};

struct FrictionChart {
    std::string title;
    ChartBox box;
    ChartAxis flowAxis;
    ChartAxis lossAxis;
    std::vector<DiameterCurve> diameters;
    std::vector<VelocityLine> velocities;
    // Only the marks that fall inside the box.
    std::vector<ChartMark> marks;
};

} // namespace flowsizer
