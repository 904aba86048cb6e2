// Smooth bends by the product of Idelchik's A1 and B1 tables; mitred elbows by his formula.
#include "ZetaCase.h"

namespace flowsizer::fittings {
namespace {

class ElbowZeta : public testing::TestWithParam<ZetaCase> {};

TEST_P(ElbowZeta, MatchesHandCalculation) {
    ExpectZeta(GetParam());
}

// Rows of the two tables, points between rows, and the ends of both ranges.
INSTANTIATE_TEST_SUITE_P(
    RoundBend, ElbowZeta,
    testing::Values(ZetaCase{"elbow.round", {{"angle", 90}, {"rd", 1}}, 0.21},
                    ZetaCase{"elbow.round", {{"angle", 45}, {"rd", 2}}, 0.60 * 0.15},
                    ZetaCase{"elbow.round", {{"angle", 100}, {"rd", 1.125}}, 1.065 * 0.20},
                    ZetaCase{"elbow.round", {{"angle", 37.5}, {"rd", 0.55}}, 0.525 * 0.975},
                    ZetaCase{"elbow.round", {{"angle", 0}, {"rd", 1}}, 0},
                    ZetaCase{"elbow.round", {{"angle", 180}, {"rd", 20}}, 1.40 * 0.05},
                    ZetaCase{"elbow.round", {{"angle", 10}, {"rd", 0.5}}, 0.155 * 1.18},
                    ZetaCase{"elbow.round", {{"angle", 90}, {"rd", 17.5}}, 0.055}));

// ζ = A·(0.95·sin²(δ/2) + 2.05·sin⁴(δ/2)); below 20° A stays at its first row, 2.5.
INSTANTIATE_TEST_SUITE_P(
    Miter, ElbowZeta,
    testing::Values(ZetaCase{"elbow.miter", {{"angle", 90}}, 1.1849999999999994},
                    ZetaCase{"elbow.miter", {{"angle", 45}}, 0.3423779787717342},
                    ZetaCase{"elbow.miter", {{"angle", 50}}, 0.4105910991005101},
                    ZetaCase{"elbow.miter", {{"angle", 10}}, 0.018336511395192334},
                    ZetaCase{"elbow.miter", {{"angle", 180}}, 3.5999999999999996}));

} // namespace
} // namespace flowsizer::fittings
