// PCHIP after Fritsch and Butland (1984): inner slopes are the weighted harmonic mean of
// the neighbouring secants (zero where they change sign), end slopes the shape-preserving
// three-point formula; a cubic Hermite piece on each interval.
#include "PchipCurve.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace flowsizer {
namespace {

// Zero has no sign here, so a flat secant beside a rising one counts as a change of direction and
// gives a zero slope.
bool SameSign(double a, double b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

// h0 and m0 belong to the interval at the end of the curve, h1 and m1 to its neighbour. With both
// widths 1, m0 = 1 and m1 = 4, d is (3 - 4) / 2 = -0.5, which points against the end secant, so
// the slope becomes 0.
double EndSlope(double h0, double h1, double m0, double m1) {
    const double d = ((2 * h0 + h1) * m0 - h0 * m1) / (h0 + h1);
    if (!SameSign(d, m0)) {
        return 0;
    }
    // Where the secants turn, the estimate may overshoot: widths 1, m0 = 1 and m1 = -5 give d = 4,
    // cut to 3.
    if (!SameSign(m0, m1) && std::abs(d) > 3 * std::abs(m0)) {
        return 3 * m0;
    }
    return d;
}

} // namespace

PchipCurve::PchipCurve(std::vector<double> x, std::vector<double> y)
    : x_(std::move(x)), y_(std::move(y)), slopes_(x_.size()) {
    const std::size_t n = x_.size();
    std::vector<double> h(n - 1);
    std::vector<double> secant(n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        h[k] = x_[k + 1] - x_[k];
        secant[k] = (y_[k + 1] - y_[k]) / h[k];
    }
    // A single interval has no neighbour for EndSlope to read, so the curve is the straight line
    // through both points.
    if (n == 2) {
        slopes_[0] = slopes_[1] = secant[0];
        return;
    }
    for (std::size_t k = 1; k + 1 < n; ++k) {
        // The slope keeps the 0 that slopes_ was built with, and a zero secant never reaches the
        // division below.
        if (!SameSign(secant[k - 1], secant[k])) {
            continue;
        }
        const double w1 = 2 * h[k] + h[k - 1];
        const double w2 = h[k] + 2 * h[k - 1];
        // With equal widths of 1 both weights are 3, so secants 1 and 3 give 6 / (3 + 1) = 1.5,
        // nearer the gentler one than their mean of 2.
        slopes_[k] = (w1 + w2) / (w1 / secant[k - 1] + w2 / secant[k]);
    }
    slopes_[0] = EndSlope(h[0], h[1], secant[0], secant[1]);
    // The arguments run inwards from the last interval, mirroring the call for the first.
    slopes_[n - 1] = EndSlope(h[n - 2], h[n - 3], secant[n - 2], secant[n - 3]);
}

double PchipCurve::operator()(double x) const {
    if (x <= x_.front()) {
        return y_.front() + slopes_.front() * (x - x_.front());
    }
    if (x >= x_.back()) {
        return y_.back() + slopes_.back() * (x - x_.back());
    }
    // The ends have returned above, so upper_bound finds a knot after the first and k + 1 is a
    // valid index. An x equal to knot k gives t = 0 and exactly y_[k].
    const auto k = static_cast<std::size_t>(
        std::distance(x_.begin(), std::upper_bound(x_.begin(), x_.end(), x)) - 1);
    const double h = x_[k + 1] - x_[k];
    const double t = (x - x_[k]) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * y_[k] + (t3 - 2 * t2 + t) * h * slopes_[k] +
           (-2 * t3 + 3 * t2) * y_[k + 1] + (t3 - t2) * h * slopes_[k + 1];
}

double PchipCurve::Slope(double x) const {
    if (x <= x_.front()) {
        return slopes_.front();
    }
    if (x >= x_.back()) {
        return slopes_.back();
    }
    const auto k = static_cast<std::size_t>(
        std::distance(x_.begin(), std::upper_bound(x_.begin(), x_.end(), x)) - 1);
    const double h = x_[k + 1] - x_[k];
    const double t = (x - x_[k]) / h;
    const double t2 = t * t;
    // The derivative is taken in t and divided by h; the slope terms already carried a factor h,
    // which cancels.
    return ((6 * t2 - 6 * t) * y_[k] + (-6 * t2 + 6 * t) * y_[k + 1]) / h +
           (3 * t2 - 4 * t + 1) * slopes_[k] + (3 * t2 - 2 * t) * slopes_[k + 1];
}

} // namespace flowsizer
