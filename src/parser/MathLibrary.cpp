// The 82 library functions in registration order, with what each computes.
#include "MathLibrary.h"

#include "IntegerRounding.h"
#include "MathLists.h"
#include "MathRandom.h"
#include "ParseUtils.h"
#include "platform/BitCast.h"
#include "platform/Errors.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace flowsizer {
namespace {

using CallArgs = const LibraryCall&;
using IndexField = std::int32_t TMathParser::*;
using ComputeFunction = double (*)(CallArgs);

// The NaN of a guarded argument: the bits FFF8000000000000.
constexpr double kNaN = BitCast<double>(0xFFF8000000000000ULL);
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kRadToGrad = 63.66197723675813;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kGradToRad = 0.015707963267948967;
constexpr double kRootDegreeEpsilon = 1e-12;
constexpr double kPoleEpsilon = 1e-16;

constexpr LibraryFunction Infix(std::string_view name, IndexField index, ComputeFunction compute) {
    return {name, index, true, true, true, 0, EqualsValue, compute, false, false, false};
}
constexpr LibraryFunction Postfix(std::string_view name, IndexField index,
                                  ComputeFunction compute) {
    return {name, index, true, false, true, 0, EqualsValue, compute, false, false, false};
}
constexpr LibraryFunction Prefix(std::string_view name, IndexField index, ComputeFunction compute) {
    return {name, index, false, true, true, 0, EqualsValue, compute, false, false, false};
}
constexpr LibraryFunction Constant(std::string_view name, IndexField index,
                                   ComputeFunction compute) {
    return {name, index, false, false, true, 0, EqualsValue, compute, false, false, false};
}
constexpr LibraryFunction Exactly(std::int32_t count, std::string_view name, IndexField index,
                                  ComputeFunction compute) {
    return {name, index, false, false, true, count, EqualsValue, compute, false, false, false};
}
constexpr LibraryFunction AtLeast(std::int32_t count, std::string_view name, IndexField index,
                                  ComputeFunction compute) {
    return {name, index, false, false, true, count, LessThanValue, compute, false, false, false};
}
constexpr LibraryFunction NotFoldable(LibraryFunction function) {
    function.Optimizable = false;
    return function;
}
constexpr LibraryFunction Guarding(LibraryFunction function) {
    function.GuardsDomain = true;
    return function;
}
constexpr LibraryFunction AnswersNaN(LibraryFunction function) {
    function.AnswersNaN = true;
    return function;
}
constexpr LibraryFunction PolesOnly(LibraryFunction function) {
    function.PolesOnly = true;
    return function;
}

double P(CallArgs c, std::size_t i) {
    return c.Parameters[i].Value;
}

// The numeric values of the parameters from the First on.
std::vector<double> Values(CallArgs c, std::size_t first = 0) {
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
std::pair<std::int64_t, std::int64_t> IntegerOperands(CallArgs c) {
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

double Divide(CallArgs c) {
    if (c.Guarded && RoundToInt64(c.RValue) == 0) {
        return kNaN;
    }
    const auto [x, y] = IntegerOperands(c);
    return static_cast<double>(x / y);
}

double Modulo(CallArgs c) {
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

double EnsureRange(CallArgs c) {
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

double RandomFrom(CallArgs c) {
    return P(c, RandomPosition(c.Parameters.size()));
}

} // namespace

std::span<const LibraryFunction> TMathParser::Library() {
    using M = TMathParser;
    static constexpr std::array kLibrary = {
        Guarding(Infix("div", &M::FDivIndex, Divide)),
        Guarding(Infix("mod", &M::FModIndex, Modulo)),
        Infix("^", &M::FDegreeIndex, [](CallArgs c) { return std::pow(c.LValue, c.RValue); }),
        Postfix("!", &M::FFactorialIndex,
                [](CallArgs c) {
                    // The low 16 bits of the rounded operand, as a signed number.
                    const auto n = static_cast<std::int16_t>(RoundToInt64(c.LValue));
                    return static_cast<double>(Factorial(n));
                }),
        Guarding(Infix("sqrt", &M::FSqrtIndex,
                       [](CallArgs c) {
                           return c.Guarded && std::fabs(c.LValue) <= kRootDegreeEpsilon
                                      ? kNaN
                                      : std::pow(c.RValue, 1 / c.LValue);
                       })),
        Prefix("int", &M::FIntIndex, [](CallArgs c) { return std::trunc(c.RValue); }),
        Prefix("round", &M::FRoundIndex,
               [](CallArgs c) { return static_cast<double>(RoundToInt64(c.RValue)); }),
        Prefix("trunc", &M::FTruncIndex,
               [](CallArgs c) { return static_cast<double>(TruncToInt64(c.RValue)); }),
        Prefix("abs", &M::FAbsIndex, [](CallArgs c) { return std::fabs(c.RValue); }),
        Prefix("frac", &M::FFracIndex, [](CallArgs c) { return c.RValue - std::trunc(c.RValue); }),
        Prefix("ln", &M::FLnIndex, [](CallArgs c) { return std::log(c.RValue); }),
        Prefix("lg", &M::FLgIndex, [](CallArgs c) { return std::log10(c.RValue); }),
        PolesOnly(Infix("log", &M::FLogIndex,
                        [](CallArgs c) { return std::log(c.RValue) / std::log(c.LValue); })),
        Prefix("exp", &M::FExpIndex, [](CallArgs c) { return std::exp(c.RValue); }),
        Constant("pi", &M::FPiIndex, [](CallArgs) { return kPi; }),
        NotFoldable(Prefix(
            "random", &M::FRandomIndex,
            [](CallArgs c) { return static_cast<double>(RandomInteger(RoundToInt64(c.RValue))); })),
        Prefix("sin", &M::FSinIndex, [](CallArgs c) { return std::sin(c.RValue); }),
        Guarding(Prefix("arcsin", &M::FArcSinIndex,
                        [](CallArgs c) {
                            return c.Guarded && OutsideUnit(c.RValue) ? kNaN : std::asin(c.RValue);
                        })),
        Prefix("sinh", &M::FSinHIndex, [](CallArgs c) { return std::sinh(c.RValue); }),
        Prefix("arcsinh", &M::FArcSinHIndex, [](CallArgs c) { return std::asinh(c.RValue); }),
        Prefix("cos", &M::FCosIndex, [](CallArgs c) { return std::cos(c.RValue); }),
        Guarding(Prefix("arccos", &M::FArcCosIndex,
                        [](CallArgs c) {
                            return c.Guarded && OutsideUnit(c.RValue) ? kNaN : std::acos(c.RValue);
                        })),
        Prefix("cosh", &M::FCosHIndex, [](CallArgs c) { return std::cosh(c.RValue); }),
        Guarding(Prefix(
            "arccosh", &M::FArcCosHIndex,
            [](CallArgs c) { return c.Guarded && c.RValue < 1 ? kNaN : std::acosh(c.RValue); })),
        Guarding(Prefix("tan", &M::FTanIndex,
                        [](CallArgs c) {
                            return c.Guarded && std::fabs(std::cos(c.RValue)) <= kPoleEpsilon
                                       ? kNaN
                                       : std::tan(c.RValue);
                        })),
        Prefix("arctan", &M::FArcTanIndex, [](CallArgs c) { return std::atan(c.RValue); }),
        Prefix("tanh", &M::FTanHIndex, [](CallArgs c) { return std::tanh(c.RValue); }),
        Guarding(PolesOnly(Prefix("arctanh", &M::FArcTanHIndex,
                                  [](CallArgs c) {
                                      return c.Guarded && OutsideUnit(c.RValue)
                                                 ? kNaN
                                                 : std::atanh(c.RValue);
                                  }))),
        Guarding(Prefix("cotan", &M::FCoTanIndex,
                        [](CallArgs c) {
                            return c.Guarded && std::fabs(std::sin(c.RValue)) <= kPoleEpsilon
                                       ? kNaN
                                       : 1 / std::tan(c.RValue);
                        })),
        Prefix("arccotan", &M::FArcCoTanIndex, [](CallArgs c) { return std::atan(1 / c.RValue); }),
        Prefix("cotanh", &M::FCoTanHIndex, [](CallArgs c) { return 1 / std::tanh(c.RValue); }),
        PolesOnly(Prefix("arccotanh", &M::FArcCoTanHIndex,
                         [](CallArgs c) { return std::atanh(1 / c.RValue); })),
        Guarding(Prefix("sec", &M::FSecIndex,
                        [](CallArgs c) {
                            return c.Guarded && std::fabs(std::cos(c.RValue)) <= kPoleEpsilon
                                       ? kNaN
                                       : 1 / std::cos(c.RValue);
                        })),
        Prefix("arcsec", &M::FArcSecIndex, [](CallArgs c) { return std::acos(1 / c.RValue); }),
        Prefix("sech", &M::FSecHIndex, [](CallArgs c) { return 1 / std::cosh(c.RValue); }),
        Prefix("arcsech", &M::FArcSecHIndex, [](CallArgs c) { return std::acosh(1 / c.RValue); }),
        Guarding(Prefix("csc", &M::FCscIndex,
                        [](CallArgs c) {
                            return c.Guarded && std::fabs(std::sin(c.RValue)) <= kPoleEpsilon
                                       ? kNaN
                                       : 1 / std::sin(c.RValue);
                        })),
        Prefix("arccsc", &M::FArcCscIndex, [](CallArgs c) { return std::asin(1 / c.RValue); }),
        Guarding(Prefix("csch", &M::FCscHIndex,
                        [](CallArgs c) {
                            return c.Guarded && std::fabs(c.RValue) <= kRootDegreeEpsilon
                                       ? kNaN
                                       : 1 / std::sinh(c.RValue);
                        })),
        Prefix("arccsch", &M::FArcCscHIndex, [](CallArgs c) { return std::asinh(1 / c.RValue); }),
        Exactly(2, "arctan2", &M::FArcTan2Index,
                [](CallArgs c) { return std::atan2(P(c, 0), P(c, 1)); }),
        Exactly(2, "hypot", &M::FHypotIndex,
                [](CallArgs c) { return std::hypot(P(c, 0), P(c, 1)); }),
        Prefix("radtodeg", &M::FRadToDegIndex, [](CallArgs c) { return c.RValue * kRadToDeg; }),
        Prefix("radtograd", &M::FRadToGradIndex, [](CallArgs c) { return c.RValue * kRadToGrad; }),
        Prefix("radtocycle", &M::FRadToCycleIndex, [](CallArgs c) { return c.RValue / kTwoPi; }),
        Prefix("degtorad", &M::FDegToRadIndex, [](CallArgs c) { return c.RValue * kDegToRad; }),
        Prefix("degtograd", &M::FDegToGradIndex,
               [](CallArgs c) { return c.RValue * kDegToRad * kRadToGrad; }),
        Prefix("degtocycle", &M::FDegToCycleIndex,
               [](CallArgs c) { return c.RValue * kDegToRad / kTwoPi; }),
        Prefix("gradtorad", &M::FGradToRadIndex, [](CallArgs c) { return c.RValue * kGradToRad; }),
        Prefix("gradtodeg", &M::FGradToDegIndex,
               [](CallArgs c) { return c.RValue * kGradToRad * kRadToDeg; }),
        Prefix("gradtocycle", &M::FGradToCycleIndex,
               [](CallArgs c) { return c.RValue * kGradToRad / kTwoPi; }),
        Prefix("cycletorad", &M::FCycleToRadIndex, [](CallArgs c) { return c.RValue * kTwoPi; }),
        Prefix("cycletodeg", &M::FCycleToDegIndex,
               [](CallArgs c) { return c.RValue * kTwoPi * kRadToDeg; }),
        Prefix("cycletograd", &M::FCycleToGradIndex,
               [](CallArgs c) { return c.RValue * kTwoPi * kRadToGrad; }),
        PolesOnly(
            Prefix("lnxp1", &M::FLnXP1Index, [](CallArgs c) { return std::log1p(c.RValue); })),
        Prefix("log10", &M::FLog10Index, [](CallArgs c) { return std::log10(c.RValue); }),
        Prefix("log2", &M::FLog2Index, [](CallArgs c) { return std::log2(c.RValue); }),
        Exactly(2, "intpower", &M::FIntPowerIndex,
                [](CallArgs c) {
                    return IntPower(static_cast<double>(RoundToInt64(P(c, 0))),
                                    RoundToInt64(P(c, 1)));
                }),
        Exactly(2, "power", &M::FPowerIndex, [](CallArgs c) { return std::pow(P(c, 0), P(c, 1)); }),
        Prefix("ceil", &M::FCeilIndex,
               [](CallArgs c) { return static_cast<double>(ToInt32(std::ceil(c.RValue))); }),
        Prefix("floor", &M::FFloorIndex,
               [](CallArgs c) { return static_cast<double>(ToInt32(std::floor(c.RValue))); }),
        AtLeast(2, "poly", &M::FPolyIndex, [](CallArgs c) { return Poly(P(c, 0), Values(c, 1)); }),
        AtLeast(1, "mean", &M::FMeanIndex, [](CallArgs c) { return Mean(Values(c)); }),
        AtLeast(1, "sum", &M::FSumIndex, [](CallArgs c) { return Sum(Values(c)); }),
        AnswersNaN(
            AtLeast(1, "sumint", &M::FSumIntIndex, [](CallArgs c) { return SumInt(Values(c)); })),
        AtLeast(1, "sumofsquares", &M::FSumOfSquaresIndex,
                [](CallArgs c) { return SumOfSquares(Values(c)); }),
        AtLeast(1, "minvalue", &M::FMinValueIndex, [](CallArgs c) { return MinValue(Values(c)); }),
        AtLeast(1, "minintvalue", &M::FMinIntValueIndex,
                [](CallArgs c) { return MinValue(RoundedToInt32(Values(c))); }),
        Exactly(2, "min", &M::FMinIndex,
                [](CallArgs c) { return P(c, 0) < P(c, 1) ? P(c, 0) : P(c, 1); }),
        AtLeast(1, "maxvalue", &M::FMaxValueIndex, [](CallArgs c) { return MaxValue(Values(c)); }),
        AtLeast(1, "maxintvalue", &M::FMaxIntValueIndex,
                [](CallArgs c) { return MaxValue(RoundedToInt32(Values(c))); }),
        Exactly(2, "max", &M::FMaxIndex,
                [](CallArgs c) { return P(c, 0) > P(c, 1) ? P(c, 0) : P(c, 1); }),
        AnswersNaN(AtLeast(1, "stddev", &M::FStdDevIndex,
                           [](CallArgs c) { return std::sqrt(Variance(Values(c))); })),
        AtLeast(1, "popnstddev", &M::FPopnStdDevIndex,
                [](CallArgs c) { return std::sqrt(PopnVariance(Values(c))); }),
        AnswersNaN(AtLeast(1, "variance", &M::FVarianceIndex,
                           [](CallArgs c) { return Variance(Values(c)); })),
        AtLeast(1, "popnvariance", &M::FPopnVarianceIndex,
                [](CallArgs c) { return PopnVariance(Values(c)); }),
        AtLeast(1, "totalvariance", &M::FTotalVarianceIndex,
                [](CallArgs c) { return TotalVariance(Values(c)); }),
        AtLeast(1, "norm", &M::FNormIndex, [](CallArgs c) { return Norm(Values(c)); }),
        Exactly(2, "randg", &M::FRandGIndex,
                [](CallArgs c) { return RandomGauss(P(c, 0), P(c, 1)); }),
        Exactly(2, "randomrange", &M::FRandomRangeIndex,
                [](CallArgs c) {
                    return static_cast<double>(
                        RandomRange(RoundToInt64(P(c, 0)), RoundToInt64(P(c, 1))));
                }),
        AtLeast(1, "randomfrom", &M::FRandomFromIndex, RandomFrom),
        Exactly(3, "ensurerange", &M::FEnsureRangeIndex, EnsureRange),
    };
    return kLibrary;
}

} // namespace flowsizer
