// Pending floating-point faults: arithmetic never traps, a conversion clears the
// flags, and the display rounding turns a pending fault into an error.
#include "platform/FloatingPoint.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace flowsizer {
namespace {

class FloatingPointTest : public testing::Test {
protected:
    void SetUp() override { ClearFloatFaults(); }
    void TearDown() override { ClearFloatFaults(); }
};

TEST_F(FloatingPointTest, RoundsHalvesToEven) {
    const struct {
        double x;
        int decimals;
        const char* text;
    } cases[] = {
        {2.5, 0, "2"},           {3.5, 0, "4"},
        {-2.5, 0, "-2"},         {28.86744, 3, "28.867"},
        {4.62962962, 2, "4.63"}, {0.0125, 3, "0.012"},
        {79.316, 3, "79.316"},   {0.10476, 4, "0.1048"},
        {1e300, 3, "1E300"},     {0, 5, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGeneral(RoundDecimals(c.x, c.decimals), 15, 0, '.'), c.text) << c.x;
    }
}

// The zero area comes from a conversion, so the compiler cannot fold the division;
// the flags it leaves must be pending at the very next rounding, not moved past it.
TEST_F(FloatingPointTest, AZeroAreaMakesTheNextRoundingRaise) {
    const double side = ReadNumber("0");
    const double area = side * side;
    const double velocity = 1000.0 / (area * 3600.0);
    EXPECT_THROW(RoundDecimals(1.25, 2), EZeroDivide);
    EXPECT_TRUE(std::isinf(velocity));
    EXPECT_NO_THROW(RoundDecimals(1.25, 2)) << "the raised fault is no longer pending";
}

TEST_F(FloatingPointTest, AConversionInBetweenClearsTheFault) {
    const double side = ReadNumber("0");
    const double velocity = 1000.0 / (side * 3600.0);
    const double temperature = ReadNumber("20");
    EXPECT_EQ(RoundDecimals(temperature, 3), 20.0);
    EXPECT_EQ(RoundDecimals(velocity, 3), std::numeric_limits<double>::infinity())
        << "an infinity with no pending fault passes through";
}

// The evaluator computes some functions in extended precision, whose faults the
// other floating-point unit keeps.
TEST_F(FloatingPointTest, ExtendedPrecisionFaultsCountAndAreClearedToo) {
    const long double zero = ReadNumber("0");
    const long double first = 1.0L / zero;
    EXPECT_THROW(RoundDecimals(1, 1), EZeroDivide);
    const long double second = 1.0L / zero;
    EXPECT_EQ(ReadNumber("1"), 1.0);
    EXPECT_NO_THROW(RoundDecimals(1, 1));
    EXPECT_EQ(first, second);
}

TEST_F(FloatingPointTest, RaisesEachKindOfPendingFault) {
    const double zero = ReadNumber("0");
    const double huge = ReadNumber("1e308");

    const double invalid = zero / zero;
    EXPECT_THROW(RoundDecimals(1, 1), EInvalidOp);

    const double overflow = huge * 10.0;
    EXPECT_THROW(RoundDecimals(1, 1), EOverflow);

    EXPECT_THROW(RoundDecimals(huge, 12), EOverflow) << "overflow of its own scaling";
    EXPECT_TRUE(std::isnan(invalid));
    EXPECT_TRUE(std::isinf(overflow));
}

TEST_F(FloatingPointTest, IgnoresUnderflowAndInexact) {
    const double tiny = ReadNumber("1e-300");
    const double underflow = tiny * tiny;
    const double third = 1.0 / ReadNumber("3");
    EXPECT_EQ(RoundDecimals(third, 2), 0.33);
    EXPECT_EQ(underflow, 0.0);
}

TEST_F(FloatingPointTest, ReadsAndRestoresTheExceptionMask) {
    const unsigned saved = FloatExceptionMask();
    SetFloatExceptionMask(kAllFloatExceptions & ~feInexact);
    EXPECT_EQ(FloatExceptionMask(), kAllFloatExceptions & ~feInexact);
    SetFloatExceptionMask(saved);
    EXPECT_EQ(FloatExceptionMask(), saved);
}

} // namespace
} // namespace flowsizer
