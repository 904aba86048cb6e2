// A smooth curve through given points that keeps their shape, monotone where they are:
// the piecewise cubic Hermite interpolant (PCHIP) with Fritsch–Butland slopes.
#pragma once

#include <vector>

namespace flowsizer {

class PchipCurve {
public:
    // `x` strictly increasing, at least two points, as many `y`.
    PchipCurve(std::vector<double> x, std::vector<double> y);

    // Between the first and the last x the cubic pieces; beyond them the straight line
    // of the end slope, so a monotone curve stays monotone everywhere.
    double operator()(double x) const;
    double Slope(double x) const;

    double First() const { return x_.front(); }
    double Last() const { return x_.back(); }

private:
    std::vector<double> x_;
    std::vector<double> y_;
    std::vector<double> slopes_;
};

} // namespace flowsizer
