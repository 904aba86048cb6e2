// Bisection on the logarithm of the diameter: at a fixed flow the loss falls as the
// diameter grows (about as its fifth power), so there is one answer.
#include "DuctAtPoint.h"

#include "FrictionChartModel.h"

#include "hydraulics/DuctGeometry.h"

#include <cmath>

namespace flowsizer {
namespace {

constexpr double kSmallestDiameter = 0.001;
constexpr double kLargestDiameter = 100;
constexpr int kBisections = 200;

} // namespace

std::optional<RoundDuctAtPoint> RoundDuctAt(ChartPoint point, const TDuctMaterial& material,
                                            double density) {
    const auto lossAt = [&](double logDiameter) {
        return RoundDuctLoss(point.flow, std::exp(logDiameter), material, density);
    };
    double small = std::log(kSmallestDiameter);
    double large = std::log(kLargestDiameter);
    if (!(point.flow > 0) || !(lossAt(small) >= point.loss && lossAt(large) <= point.loss)) {
        return std::nullopt;
    }
    for (int i = 0; i < kBisections && large - small > 1e-15; ++i) {
        const double middle = (small + large) / 2;
        (lossAt(middle) > point.loss ? small : large) = middle;
    }
    const double diameter = std::exp((small + large) / 2);
    return RoundDuctAtPoint{diameter, point.flow / (RoundArea(diameter) * 3600)};
}

} // namespace flowsizer
