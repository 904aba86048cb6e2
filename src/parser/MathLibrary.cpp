// The 82 library functions in registration order, with what each computes.
#include "MathLibrary.h"

#include "IntegerRounding.h"
#include "MathLists.h"
#include "MathRandom.h"
#include "ParseUtils.h"
#include "platform/Errors.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace flowsizer {
namespace {

using TCall = const TLibraryCall&;
using TIndexField = std::int32_t TMathParser::*;
using TCompute = double (*)(TCall);

// The NaN of a guarded argument: the bits FFF8000000000000.
constexpr double kNaN = std::bit_cast<double>(0xFFF8000000000000ULL);
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kRadToGrad = 63.66197723675813;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kGradToRad = 0.015707963267948967;
constexpr double kRootDegreeEpsilon = 1e-12;
constexpr double kPoleEpsilon = 1e-16;

constexpr TLibraryFunction Infix(std::string_view name, TIndexField index, TCompute compute) {
    return {name, index, true, true, true, 0, EqualsValue, compute};
}
constexpr TLibraryFunction Postfix(std::string_view name, TIndexField index, TCompute compute) {
    return {name, index, true, false, true, 0, EqualsValue, compute};
}
constexpr TLibraryFunction Prefix(std::string_view name, TIndexField index, TCompute compute) {
    return {name, index, false, true, true, 0, EqualsValue, compute};
}
constexpr TLibraryFunction Constant(std::string_view name, TIndexField index, TCompute compute) {
    return {name, index, false, false, true, 0, EqualsValue, compute};
}
constexpr TLibraryFunction Exactly(std::int32_t count, std::string_view name, TIndexField index,
                                   TCompute compute) {
    return {name, index, false, false, true, count, EqualsValue, compute};
}
constexpr TLibraryFunction AtLeast(std::int32_t count, std::string_view name, TIndexField index,
                                   TCompute compute) {
    return {name, index, false, false, true, count, LessThanValue, compute};
}
constexpr TLibraryFunction NotFoldable(TLibraryFunction function) {
    function.Optimizable = false;
    return function;
}

double P(TCall c, std::size_t i) {
    return c.Parameters[i].Value;
}

// The numeric values of the parameters from the First on.
std::vector<double> Values(TCall c, std::size_t first = 0) {
    std::vector<double> values;
    values.reserve(c.Parameters.size() - first);
    for (std::size_t i = first; i < c.Parameters.size(); ++i) {
        values.push_back(c.Parameters[i].Value);
    }
    return values;
}

bool OutsideUnit(double y) {
    return y < -1 || y > 1;
}

// The operands of "div" and "mod" as 64-bit integers; a zero divisor raises the integer
// division error, and the one quotient that does not fit raises integer overflow.
std::pair<std::int64_t, std::int64_t> IntegerOperands(TCall c) {
    const std::int64_t x = RoundToInt64(c.LValue);
    const std::int64_t y = RoundToInt64(c.RValue);
    if (y == 0) {
        throw Exception("Division by zero");
    }
    if (x == std::numeric_limits<std::int64_t>::min() && y == -1) {
        throw EIntOverflow();
    }
    return {x, y};
}

double Divide(TCall c) {
    if (c.Guarded && RoundToInt64(c.RValue) == 0) {
        return kNaN;
    }
    const auto [x, y] = IntegerOperands(c);
    return static_cast<double>(x / y);
}

double Modulo(TCall c) {
    if (c.Guarded && RoundToInt64(c.RValue) == 0) {
        return kNaN;
    }
    const auto [x, y] = IntegerOperands(c);
    return static_cast<double>(x % y);
}

// Multiplies only as often as the exponent needs, so no spurious overflow is left pending.
double IntPower(double base, std::int64_t exponent) {
    std::uint64_t n = exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent)
                                   : static_cast<std::uint64_t>(exponent);
    double result = 1;
    double factor = base;
    while (n != 0) {
        if ((n & 1) != 0) {
            result *= factor;
        }
        n >>= 1;
        if (n != 0) {
            factor *= factor;
        }
    }
    return exponent < 0 ? 1 / result : result;
}

double EnsureRange(TCall c) {
    double value = P(c, 0);
    const auto low = static_cast<double>(RoundToInt64(P(c, 1)));
    const auto high = static_cast<double>(RoundToInt64(P(c, 2)));
    if (value < low) {
        value = low;
    }
    if (value > high) {
        value = high;
    }
    return value;
}

double RandomFrom(TCall c) {
    return P(c, RandomPosition(c.Parameters.size()));
}

} // namespace

std::span<const TLibraryFunction> TMathParser::Library() {
    using M = TMathParser;
    static constexpr std::array kLibrary = {
        Infix("div", &M::FDivIndex, Divide),
        Infix("mod", &M::FModIndex, Modulo),
        Infix("^", &M::FDegreeIndex, [](TCall c) { return std::pow(c.LValue, c.RValue); }),
        Postfix("!", &M::FFactorialIndex,
                [](TCall c) {
                    // The low 16 bits of the rounded operand, as a signed number.
                    const auto n = static_cast<std::int16_t>(RoundToInt64(c.LValue));
                    return static_cast<double>(Factorial(n));
                }),
        Infix("sqrt", &M::FSqrtIndex,
              [](TCall c) {
                  return c.Guarded && std::fabs(c.LValue) <= kRootDegreeEpsilon
                             ? kNaN
                             : std::pow(c.RValue, 1 / c.LValue);
              }),
        Prefix("int", &M::FIntIndex, [](TCall c) { return std::trunc(c.RValue); }),
        Prefix("round", &M::FRoundIndex,
               [](TCall c) { return static_cast<double>(RoundToInt64(c.RValue)); }),
        Prefix("trunc", &M::FTruncIndex,
               [](TCall c) { return static_cast<double>(TruncToInt64(c.RValue)); }),
        Prefix("abs", &M::FAbsIndex, [](TCall c) { return std::fabs(c.RValue); }),
        Prefix("frac", &M::FFracIndex, [](TCall c) { return c.RValue - std::trunc(c.RValue); }),
        Prefix("ln", &M::FLnIndex, [](TCall c) { return std::log(c.RValue); }),
        Prefix("lg", &M::FLgIndex, [](TCall c) { return std::log10(c.RValue); }),
        Infix("log", &M::FLogIndex,
              [](TCall c) { return std::log(c.RValue) / std::log(c.LValue); }),
        Prefix("exp", &M::FExpIndex, [](TCall c) { return std::exp(c.RValue); }),
        Constant("pi", &M::FPiIndex, [](TCall) { return kPi; }),
        NotFoldable(Prefix(
            "random", &M::FRandomIndex,
            [](TCall c) { return static_cast<double>(RandomInteger(RoundToInt64(c.RValue))); })),
        Prefix("sin", &M::FSinIndex, [](TCall c) { return std::sin(c.RValue); }),
        Prefix("arcsin", &M::FArcSinIndex,
               [](TCall c) {
                   return c.Guarded && OutsideUnit(c.RValue) ? kNaN : std::asin(c.RValue);
               }),
        Prefix("sinh", &M::FSinHIndex, [](TCall c) { return std::sinh(c.RValue); }),
        Prefix("arcsinh", &M::FArcSinHIndex, [](TCall c) { return std::asinh(c.RValue); }),
        Prefix("cos", &M::FCosIndex, [](TCall c) { return std::cos(c.RValue); }),
        Prefix("arccos", &M::FArcCosIndex,
               [](TCall c) {
                   return c.Guarded && OutsideUnit(c.RValue) ? kNaN : std::acos(c.RValue);
               }),
        Prefix("cosh", &M::FCosHIndex, [](TCall c) { return std::cosh(c.RValue); }),
        Prefix("arccosh", &M::FArcCosHIndex,
               [](TCall c) { return c.Guarded && c.RValue < 1 ? kNaN : std::acosh(c.RValue); }),
        Prefix("tan", &M::FTanIndex,
               [](TCall c) {
                   return c.Guarded && std::fabs(std::cos(c.RValue)) <= kPoleEpsilon
                              ? kNaN
                              : std::tan(c.RValue);
               }),
        Prefix("arctan", &M::FArcTanIndex, [](TCall c) { return std::atan(c.RValue); }),
        Prefix("tanh", &M::FTanHIndex, [](TCall c) { return std::tanh(c.RValue); }),
        Prefix("arctanh", &M::FArcTanHIndex,
               [](TCall c) {
                   return c.Guarded && OutsideUnit(c.RValue) ? kNaN : std::atanh(c.RValue);
               }),
        Prefix("cotan", &M::FCoTanIndex,
               [](TCall c) {
                   return c.Guarded && std::fabs(std::sin(c.RValue)) <= kPoleEpsilon
                              ? kNaN
                              : 1 / std::tan(c.RValue);
               }),
        Prefix("arccotan", &M::FArcCoTanIndex, [](TCall c) { return std::atan(1 / c.RValue); }),
        Prefix("cotanh", &M::FCoTanHIndex, [](TCall c) { return 1 / std::tanh(c.RValue); }),
        Prefix("arccotanh", &M::FArcCoTanHIndex, [](TCall c) { return std::atanh(1 / c.RValue); }),
        Prefix("sec", &M::FSecIndex,
               [](TCall c) {
                   return c.Guarded && std::fabs(std::cos(c.RValue)) <= kPoleEpsilon
                              ? kNaN
                              : 1 / std::cos(c.RValue);
               }),
        Prefix("arcsec", &M::FArcSecIndex, [](TCall c) { return std::acos(1 / c.RValue); }),
        Prefix("sech", &M::FSecHIndex, [](TCall c) { return 1 / std::cosh(c.RValue); }),
        Prefix("arcsech", &M::FArcSecHIndex, [](TCall c) { return std::acosh(1 / c.RValue); }),
        Prefix("csc", &M::FCscIndex,
               [](TCall c) {
                   return c.Guarded && std::fabs(std::sin(c.RValue)) <= kPoleEpsilon
                              ? kNaN
                              : 1 / std::sin(c.RValue);
               }),
        Prefix("arccsc", &M::FArcCscIndex, [](TCall c) { return std::asin(1 / c.RValue); }),
        Prefix("csch", &M::FCscHIndex,
               [](TCall c) {
                   return c.Guarded && std::fabs(c.RValue) <= kRootDegreeEpsilon
                              ? kNaN
                              : 1 / std::sinh(c.RValue);
               }),
        Prefix("arccsch", &M::FArcCscHIndex, [](TCall c) { return std::asinh(1 / c.RValue); }),
        Exactly(2, "arctan2", &M::FArcTan2Index,
                [](TCall c) { return std::atan2(P(c, 0), P(c, 1)); }),
        Exactly(2, "hypot", &M::FHypotIndex, [](TCall c) { return std::hypot(P(c, 0), P(c, 1)); }),
        Prefix("radtodeg", &M::FRadToDegIndex, [](TCall c) { return c.RValue * kRadToDeg; }),
        Prefix("radtograd", &M::FRadToGradIndex, [](TCall c) { return c.RValue * kRadToGrad; }),
        Prefix("radtocycle", &M::FRadToCycleIndex, [](TCall c) { return c.RValue / kTwoPi; }),
        Prefix("degtorad", &M::FDegToRadIndex, [](TCall c) { return c.RValue * kDegToRad; }),
        Prefix("degtograd", &M::FDegToGradIndex,
               [](TCall c) { return c.RValue * kDegToRad * kRadToGrad; }),
        Prefix("degtocycle", &M::FDegToCycleIndex,
               [](TCall c) { return c.RValue * kDegToRad / kTwoPi; }),
        Prefix("gradtorad", &M::FGradToRadIndex, [](TCall c) { return c.RValue * kGradToRad; }),
        Prefix("gradtodeg", &M::FGradToDegIndex,
               [](TCall c) { return c.RValue * kGradToRad * kRadToDeg; }),
        Prefix("gradtocycle", &M::FGradToCycleIndex,
               [](TCall c) { return c.RValue * kGradToRad / kTwoPi; }),
        Prefix("cycletorad", &M::FCycleToRadIndex, [](TCall c) { return c.RValue * kTwoPi; }),
        Prefix("cycletodeg", &M::FCycleToDegIndex,
               [](TCall c) { return c.RValue * kTwoPi * kRadToDeg; }),
        Prefix("cycletograd", &M::FCycleToGradIndex,
               [](TCall c) { return c.RValue * kTwoPi * kRadToGrad; }),
        Prefix("lnxp1", &M::FLnXP1Index, [](TCall c) { return std::log1p(c.RValue); }),
        Prefix("log10", &M::FLog10Index, [](TCall c) { return std::log10(c.RValue); }),
        Prefix("log2", &M::FLog2Index, [](TCall c) { return std::log2(c.RValue); }),
        Exactly(2, "intpower", &M::FIntPowerIndex,
                [](TCall c) {
                    return IntPower(static_cast<double>(RoundToInt64(P(c, 0))),
                                    RoundToInt64(P(c, 1)));
                }),
        Exactly(2, "power", &M::FPowerIndex, [](TCall c) { return std::pow(P(c, 0), P(c, 1)); }),
        Prefix("ceil", &M::FCeilIndex,
               [](TCall c) { return static_cast<double>(ToInt32(std::ceil(c.RValue))); }),
        Prefix("floor", &M::FFloorIndex,
               [](TCall c) { return static_cast<double>(ToInt32(std::floor(c.RValue))); }),
        AtLeast(2, "poly", &M::FPolyIndex, [](TCall c) { return Poly(P(c, 0), Values(c, 1)); }),
        AtLeast(1, "mean", &M::FMeanIndex, [](TCall c) { return Mean(Values(c)); }),
        AtLeast(1, "sum", &M::FSumIndex, [](TCall c) { return Sum(Values(c)); }),
        AtLeast(1, "sumint", &M::FSumIntIndex, [](TCall c) { return SumInt(Values(c)); }),
        AtLeast(1, "sumofsquares", &M::FSumOfSquaresIndex,
                [](TCall c) { return SumOfSquares(Values(c)); }),
        AtLeast(1, "minvalue", &M::FMinValueIndex, [](TCall c) { return MinValue(Values(c)); }),
        AtLeast(1, "minintvalue", &M::FMinIntValueIndex,
                [](TCall c) { return MinValue(RoundedToInt32(Values(c))); }),
        Exactly(2, "min", &M::FMinIndex,
                [](TCall c) { return P(c, 0) < P(c, 1) ? P(c, 0) : P(c, 1); }),
        AtLeast(1, "maxvalue", &M::FMaxValueIndex, [](TCall c) { return MaxValue(Values(c)); }),
        AtLeast(1, "maxintvalue", &M::FMaxIntValueIndex,
                [](TCall c) { return MaxValue(RoundedToInt32(Values(c))); }),
        Exactly(2, "max", &M::FMaxIndex,
                [](TCall c) { return P(c, 0) > P(c, 1) ? P(c, 0) : P(c, 1); }),
        AtLeast(1, "stddev", &M::FStdDevIndex,
                [](TCall c) { return std::sqrt(Variance(Values(c))); }),
        AtLeast(1, "popnstddev", &M::FPopnStdDevIndex,
                [](TCall c) { return std::sqrt(PopnVariance(Values(c))); }),
        AtLeast(1, "variance", &M::FVarianceIndex, [](TCall c) { return Variance(Values(c)); }),
        AtLeast(1, "popnvariance", &M::FPopnVarianceIndex,
                [](TCall c) { return PopnVariance(Values(c)); }),
        AtLeast(1, "totalvariance", &M::FTotalVarianceIndex,
                [](TCall c) { return TotalVariance(Values(c)); }),
        AtLeast(1, "norm", &M::FNormIndex, [](TCall c) { return Norm(Values(c)); }),
        Exactly(2, "randg", &M::FRandGIndex, [](TCall c) { return RandomGauss(P(c, 0), P(c, 1)); }),
        Exactly(2, "randomrange", &M::FRandomRangeIndex,
                [](TCall c) {
                    return static_cast<double>(
                        RandomRange(RoundToInt64(P(c, 0)), RoundToInt64(P(c, 1))));
                }),
        AtLeast(1, "randomfrom", &M::FRandomFromIndex, RandomFrom),
        Exactly(3, "ensurerange", &M::FEnsureRangeIndex, EnsureRange),
    };
    return kLibrary;
}

} // namespace flowsizer
