// Reading values off the chart's polylines as a person reads a printed chart: straight
// segments between the points on the log-log axes.
#pragma once

#include "chart/ChartTypes.h"

#include <cmath>
#include <optional>

namespace flowsizer {

// The loss where `polyline` passes `flow`, nothing when it does not reach it.
inline std::optional<double> LossAtFlow(const ChartPolyline& polyline, double flow) {
    for (std::size_t i = 0; i + 1 < polyline.size(); ++i) {
        const ChartPoint a = polyline[i];
        const ChartPoint b = polyline[i + 1];
        if ((a.flow - flow) * (b.flow - flow) <= 0 && a.flow != b.flow) {
            const double t = std::log(flow / a.flow) / std::log(b.flow / a.flow);
            return a.loss * std::pow(b.loss / a.loss, t);
        }
    }
    return std::nullopt;
}

// The point where two polylines cross, nothing when they do not.
inline std::optional<ChartPoint> Crossing(const ChartPolyline& first, const ChartPolyline& second) {
    for (std::size_t i = 0; i + 1 < first.size(); ++i) {
        for (std::size_t j = 0; j + 1 < second.size(); ++j) {
            const double ax = std::log(first[i].flow), ay = std::log(first[i].loss);
            const double bx = std::log(first[i + 1].flow), by = std::log(first[i + 1].loss);
            const double cx = std::log(second[j].flow), cy = std::log(second[j].loss);
            const double dx = std::log(second[j + 1].flow), dy = std::log(second[j + 1].loss);
            const double denominator = (bx - ax) * (dy - cy) - (by - ay) * (dx - cx);
            if (denominator == 0) {
                continue;
            }
            const double t = ((cx - ax) * (dy - cy) - (cy - ay) * (dx - cx)) / denominator;
            const double u = ((cx - ax) * (by - ay) - (cy - ay) * (bx - ax)) / denominator;
            if (t >= 0 && t <= 1 && u >= 0 && u <= 1) {
                return ChartPoint{std::exp(ax + t * (bx - ax)), std::exp(ay + t * (by - ay))};
            }
        }
    }
    return std::nullopt;
}

} // namespace flowsizer
