// The orifice coefficient inverted, and the diaphragm sized from it.
#include "network/Diaphragm.h"

#include "fittings/Diaphragm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace flowsizer {
namespace {

TEST(OrificeOpeningRatio, InvertsTheCoefficientToTwelveDigits) {
    for (const double f : {0.001, 0.02, 0.3, 0.75, 0.999}) {
        EXPECT_NEAR(OrificeOpeningRatio(fittings::DiaphragmZeta(f)), f, 1e-12) << "f = " << f;
    }
    EXPECT_NEAR(OrificeOpeningRatio(10.0), 0.3820587332711899, 1e-12);
    EXPECT_NEAR(OrificeOpeningRatio(0.0), 1.0, 1e-12);
}

TEST(SizeDiaphragm, OpeningAreaAndDiameterOfRoundDucts) {
    // 10 Pa too little in a branch with Pd 1 Pa: ζ = 10.
    const Diaphragm round = SizeDiaphragm(10, 1, 0.04908738521234052, 0.25);
    EXPECT_DOUBLE_EQ(round.zeta, 10);
    EXPECT_NEAR(round.f, 0.3820587332711899, 1e-12);
    EXPECT_NEAR(round.F0, 0.3820587332711899 * 0.04908738521234052, 1e-13);
    ASSERT_TRUE(round.d0);
    EXPECT_NEAR(*round.d0, 0.25 * std::sqrt(0.3820587332711899), 1e-12);

    const Diaphragm rect = SizeDiaphragm(10, 1, 0.06, std::nullopt);
    EXPECT_FALSE(rect.d0);
    EXPECT_FALSE(rect.a0b0);
}

TEST(SizeDiaphragm, ARectangularOpeningKeepsTheDuctsProportions) {
    // ζ = ((1 − 0.5) + 0.707·0.5^0.375)² / 0.5² = 4.3695340815808175 opens half the area: in a
    // 200×100 mm duct of 0.02 m² an opening of 0.01 m², 200·√0.5 by 100·√0.5 mm.
    const Diaphragm rect =
        SizeDiaphragm(4.3695340815808175 * 3, 3, 0.02, std::nullopt, OpeningSides{0.2, 0.1});
    EXPECT_NEAR(rect.f, 0.5, 1e-12);
    EXPECT_NEAR(rect.F0, 0.01, 1e-13);
    ASSERT_TRUE(rect.a0b0);
    EXPECT_NEAR(rect.a0b0->a0, 0.14142135623730954, 1e-12);
    EXPECT_NEAR(rect.a0b0->b0, 0.07071067811865477, 1e-12);
}

} // namespace
} // namespace flowsizer
