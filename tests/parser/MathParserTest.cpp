// The math library: its registration, its values and guards as a table of cases, parameter
// counts, random ranges and the convenience layer.
#include "parser/MathParser.h"
#include "EvaluateAllWays.h"
#include "platform/BitCast.h"
#include "platform/DecimalSeparators.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

using testing_support::ErrorOf;
using testing_support::EvaluateAllWays;
using testing_support::SameValue;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = std::numbers::pi;

// SameValue comes first because comparisons with NaN are false, so two NaNs would not pass the
// difference test. The tolerance is absolute, 1e-13, for expected values up to 1 in size and
// relative above that: for 180 it is 1.8e-11.
bool Close(double value, double expected) {
    return SameValue(value, expected) ||
           std::fabs(value - expected) <= 1e-13 * std::max(1.0, std::fabs(expected));
}

TEST(MathParser, RegistersTheOperatorsThenTheLibraryInOrder) {
    TMathParser parser;
    // The position in this list is the function's index, so the order matters as much as the
    // names: "{" is 0, "div" 9 and "ensurerange" 90. This order holds until the first compilation.
    const std::vector<std::string> expected = {"{",
                                               "*",
                                               "/",
                                               "not",
                                               "and",
                                               "or",
                                               "xor",
                                               "shl",
                                               "shr",
                                               "div",
                                               "mod",
                                               "^",
                                               "!",
                                               "sqrt",
                                               "int",
                                               "round",
                                               "trunc",
                                               "abs",
                                               "frac",
                                               "ln",
                                               "lg",
                                               "log",
                                               "exp",
                                               "pi",
                                               "random",
                                               "sin",
                                               "arcsin",
                                               "sinh",
                                               "arcsinh",
                                               "cos",
                                               "arccos",
                                               "cosh",
                                               "arccosh",
                                               "tan",
                                               "arctan",
                                               "tanh",
                                               "arctanh",
                                               "cotan",
                                               "arccotan",
                                               "cotanh",
                                               "arccotanh",
                                               "sec",
                                               "arcsec",
                                               "sech",
                                               "arcsech",
                                               "csc",
                                               "arccsc",
                                               "csch",
                                               "arccsch",
                                               "arctan2",
                                               "hypot",
                                               "radtodeg",
                                               "radtograd",
                                               "radtocycle",
                                               "degtorad",
                                               "degtograd",
                                               "degtocycle",
                                               "gradtorad",
                                               "gradtodeg",
                                               "gradtocycle",
                                               "cycletorad",
                                               "cycletodeg",
                                               "cycletograd",
                                               "lnxp1",
                                               "log10",
                                               "log2",
                                               "intpower",
                                               "power",
                                               "ceil",
                                               "floor",
                                               "poly",
                                               "mean",
                                               "sum",
                                               "sumint",
                                               "sumofsquares",
                                               "minvalue",
                                               "minintvalue",
                                               "min",
                                               "maxvalue",
                                               "maxintvalue",
                                               "max",
                                               "stddev",
                                               "popnstddev",
                                               "variance",
                                               "popnvariance",
                                               "totalvariance",
                                               "norm",
                                               "randg",
                                               "randomrange",
                                               "randomfrom",
                                               "ensurerange"};
    std::vector<std::string> names;
    for (const TFunction& f : parser.Functions()) {
        names.push_back(f.Name);
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(parser.DivIndex(), 9);
    EXPECT_EQ(parser.EnsureRangeIndex(), 90);
    // Folding random would freeze one draw into the script, so it is marked as not optimisable.
    // randg carries the opposite flag, so a call with constant parameters may be folded.
    EXPECT_FALSE(parser.Functions()[static_cast<std::size_t>(parser.RandomIndex())].Optimizable);
    EXPECT_TRUE(parser.Functions()[static_cast<std::size_t>(parser.RandGIndex())].Optimizable);
    EXPECT_EQ(parser.ExceptionTypes(), TExceptionTypes{etZeroDivide});

    // The first compilation reorders the table: "*" moves from 1 to 87. The accessors follow the
    // move, so a copy of an index taken before compiling may name another function afterwards.
    parser.StringToScript("1");
    EXPECT_EQ(parser.MultiplyIndex(), 87);
    EXPECT_EQ(parser.Functions()[87].Name, "*");
    EXPECT_EQ(parser.Functions()[static_cast<std::size_t>(parser.ArcSinHIndex())].Name, "arcsinh");
}

// RequireValue1 stands for an operand before the name and RequireValue2 for one after it: div
// takes both, ! the first, sin the second and pi neither. max needs neither because its operands
// come in the parameter list.
TEST(MathParser, FormsSetTheRegistrationFlags) {
    TMathParser parser;
    const auto& f = parser.Functions();
    const auto at = [&](std::int32_t index) { return f[static_cast<std::size_t>(index)]; };
    EXPECT_TRUE(at(parser.DivIndex()).RequireValue1 && at(parser.DivIndex()).RequireValue2);
    EXPECT_TRUE(at(parser.FactorialIndex()).RequireValue1);
    EXPECT_FALSE(at(parser.FactorialIndex()).RequireValue2);
    EXPECT_FALSE(at(parser.SinIndex()).RequireValue1);
    EXPECT_TRUE(at(parser.SinIndex()).RequireValue2);
    EXPECT_FALSE(at(parser.PiIndex()).RequireValue1 || at(parser.PiIndex()).RequireValue2);
    // For poly and mean the count is a minimum: poly[2] is refused, while poly[2; 1; 0; 1] and
    // mean[1; 2; 6] are accepted.
    EXPECT_EQ(at(parser.PolyIndex()).ParameterCount, 2);
    EXPECT_EQ(at(parser.MeanIndex()).ParameterCount, 1);
    EXPECT_EQ(at(parser.EnsureRangeIndex()).ParameterCount, 3);
    EXPECT_FALSE(at(parser.MaxIndex()).RequireValue1 || at(parser.MaxIndex()).RequireValue2);
}

struct ValueCase {
    std::string_view text;
    double value;
};

// EvaluateAllWays runs with its default for Constant, so each expression must also fold to a
// single constant. That includes randomrange[5; 5], randomfrom[4] and randg[3; 0], whose
// parameters leave just one possible result. For arguments outside a function's domain, such as
// arcsin 2, NaN is expected rather than an exception.
TEST(MathParser, ComputesTheLibrary) {
    TMathParser parser;
    // Binary operators within a term run from left to right: 2^3^2 is 8^2 = 64 and 2*3^2 is 6^2 =
    // 36. div, intpower and sumint round their operands first, ties to even: 7.5 div 2 is 8 div 2,
    // 1 div 0.4 divides by 0, intpower[2.5; 3] is 2^3 and sumint[1.5; 2.5; 3.4] is 2+2+3. poly
    // takes x, then the coefficients from the constant up: poly[2; 1; 0; 1] is 1 + 0*2 + 1*4. In
    // the eight-value list the squared deviations add up to 32, divided by 7 for stddev and by 8
    // for popnstddev.
    const std::vector<ValueCase> cases = {
        {"2 sqrt 9", 3},
        {"3 sqrt 8", 2},
        {"2 log 8", 3},
        {"2 ^ 10", 1024},
        {"2^3^2", 64},
        {"2*3^2", 36},
        {"(-8)^(1/3)", kNaN},
        {"5!", 120},
        {"0!", 1},
        {"3!*2", 12},
        {"(-3)!", 1},
        {"65536!", 1},
        {"20!", 2432902008176640000.0},
        {"7 div 2", 3},
        {"7.5 div 2", 4},
        {"2.5 div 1", 2},
        {"(-7) div 2", -3},
        {"7 mod 2", 1},
        {"(-7) mod 2", -1},
        {"7 mod (-2)", 1},
        {"1 div 0", kNaN},
        {"1 mod 0", kNaN},
        {"1 div 0.4", kNaN},
        {"round 2.5", 2},
        {"round 3.5", 4},
        {"round (-2.5)", -2},
        {"trunc (-2.7)", -2},
        {"int (-2.7)", -2},
        {"frac (-2.7)", -2.7 + 2},
        {"ceil (-2.7)", -2},
        {"floor (-2.7)", -3},
        {"ceil 1e10", -2147483648.0},
        {"abs (-3)", 3},
        {"pi", 3.141592653589793},
        {"ln 1", 0},
        {"lg 1000", 3},
        {"log10 100", 2},
        {"log2 8", 3},
        {"lnxp1 0", 0},
        {"exp 0", 1},
        {"ln 0", -kInf},
        {"sin (pi/2)", 1},
        {"cos 0", 1},
        {"tan (pi/4)", std::tan(kPi / 4)},
        {"arctan 1", kPi / 4},
        {"arcsin 1", kPi / 2},
        {"arccos 1", 0},
        {"sinh 0", 0},
        {"cosh 0", 1},
        {"tanh 0", 0},
        {"arcsinh 0", 0},
        {"arccosh 1", 0},
        {"arctanh 0", 0},
        {"arctanh 1", kInf},
        {"cotan (pi/4)", 1 / std::tan(kPi / 4)},
        {"arccotan 1", kPi / 4},
        {"cotanh 1", 1 / std::tanh(1.0)},
        {"arccotanh 2", std::atanh(0.5)},
        {"sec 0", 1},
        {"arcsec 1", 0},
        {"sech 0", 1},
        {"arcsech 1", 0},
        {"csc (pi/2)", 1},
        {"arccsc 1", kPi / 2},
        {"csch 1", 1 / std::sinh(1.0)},
        {"arccsch 1", std::asinh(1.0)},
        {"tan (pi/2)", kNaN},
        {"sec (pi/2)", kNaN},
        {"cotan 0", kNaN},
        {"csc 0", kNaN},
        {"csch 0", kNaN},
        {"0 sqrt 4", kNaN},
        {"arcsin 2", kNaN},
        {"arccos (-1.5)", kNaN},
        {"arccosh 0.5", kNaN},
        {"arctanh 2", kNaN},
        {"arctan2[1; 1]", kPi / 4},
        {"arctan2[1; -1]", 3 * kPi / 4},
        {"hypot[3; 4]", 5},
        {"radtodeg pi", 180},
        {"radtograd pi", 200},
        {"radtocycle (2*pi)", 1},
        {"degtorad 180", kPi},
        {"degtograd 90", 100},
        {"degtocycle 360", 1},
        {"gradtorad 200", kPi},
        {"gradtodeg 200", 180},
        {"gradtocycle 400", 1},
        {"cycletorad 1", 2 * kPi},
        {"cycletodeg 1", 360},
        {"cycletograd 1", 400},
        {"intpower[2.5; 3]", 8},
        {"intpower[2; -2]", 0.25},
        {"intpower[10; 0]", 1},
        {"power[2.5; 2]", 6.25},
        {"poly[2; 3]", 3},
        {"poly[2; 1; 1]", 3},
        {"poly[2; 1; 0; 1]", 5},
        {"mean[5]", 5},
        {"mean[1; 2; 6]", 3},
        {"sum[5]", 5},
        {"sum[1; -2; 3.5]", 2.5},
        {"sumint[1.5; 2.5; 3.4]", 7},
        {"sumint[2147483647; 1]", kNaN},
        {"sumofsquares[1; 2; 3]", 14},
        {"minvalue[5]", 5},
        {"minvalue[3; -1; 2]", -1},
        {"minintvalue[1.5; 2.7]", 2},
        {"min[3; 3]", 3},
        {"min[4; 3]", 3},
        {"maxvalue[3; -1; 2]", 3},
        {"maxintvalue[2.5; 1]", 2},
        {"max[3; 7]", 7},
        {"max[1; max[2; 3]]", 3},
        {"stddev[2; 4; 4; 4; 5; 5; 7; 9]", std::sqrt(32.0 / 7)},
        {"popnstddev[2; 4; 4; 4; 5; 5; 7; 9]", 2},
        {"stddev[5]", kNaN},
        {"variance[1; 2; 3; 4]", 5.0 / 3},
        {"popnvariance[1; 2; 3; 4]", 1.25},
        {"totalvariance[1; 2; 3]", 2},
        {"norm[3; 4]", 5},
        {"ensurerange[15; 0; 10]", 10},
        {"ensurerange[5; 8; 10]", 8},
        {"ensurerange[5; 0.4; 9.6]", 5},
        {"randomrange[5; 5]", 5},
        {"randomfrom[4]", 4},
        {"randg[3; 0]", 3},
        {"max[sum[1;2]; -(4)] + ln exp 2 * 10 div 3", 9},
    };
    // The last case combines several rules: max[3; -4] is 3, ln exp 2 is 2, and 2 * 10 div 3 is 20
    // div 3 = 6, which makes 9.
    for (const ValueCase& c : cases) {
        const double value = EvaluateAllWays(parser, c.text);
        EXPECT_TRUE(Close(value, c.value)) << c.text << " gave " << value << ", not " << c.value;
    }
}

TEST(MathParser, GuardedArgumentsGiveTheNaNWithTheSignBitSet) {
    TMathParser parser;
    parser.StringToScript("1 div 0");
    // Compared as bits, since SameValue accepts two NaNs whatever their signs. The expected
    // pattern has the sign bit, the whole exponent and the quiet bit set.
    EXPECT_EQ(BitCast<std::uint64_t>(parser.ExecuteScript()), 0xFFF8000000000000u);
}

TEST(MathParser, RaisesForWrongParameterCountsAndOverflows) {
    TMathParser parser;
    // max takes exactly two parameters. 20! is about 2.4e18 and still fits a signed 64-bit
    // integer; 21! is about 5.1e19 and does not. NaN converts to the lowest 64-bit integer, whose
    // negation does not fit either. In the last case random cannot be folded, yet optimising must
    // still lead to the overflow of 30! beside it.
    const struct {
        std::string_view text;
        std::string error;
    } cases[] = {
        {"max[3]", "Not enough actual parameters"},
        {"max[1; 2; 3]", "Too many actual parameters"},
        {"poly[2]", "Not enough actual parameters"},
        {"ensurerange[1; 2]", "Not enough actual parameters"},
        {"21!", "Integer overflow"},
        {"32767!", "Integer overflow"},
        {"(0/0) div (-1)", "Integer overflow"},
        {"1 + random 2 + 30!", "Integer overflow"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(parser, c.text), c.error) << c.text;
    }
    // An empty list does not exceed the limit of 2, so this call must return without raising; the
    // three parameters below do exceed it.
    parser.CheckParameters({}, 2, GreaterThanValue);
    // EParseError derives from Exception, so its handler has to come first. Behind the general one
    // it would not be reached, and a parse error with the right message would pass unnoticed.
    try {
        parser.CheckParameters(TParameters(3), 2, GreaterThanValue);
        ADD_FAILURE();
    } catch (const EParseError&) {
        ADD_FAILURE() << "the runtime's general error class is expected";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Too many actual parameters");
    }
}

TEST(MathParser, WithoutTheZeroDivideGuardTheFunctionsCompute) {
    TMathParser parser;
    // With the set empty, a zero divisor no longer turns into NaN beforehand, and the arithmetic
    // itself decides the outcome.
    parser.SetExceptionTypes({});
    // Integer division has no infinity to return, so it raises.
    EXPECT_EQ(ErrorOf(parser, "1 div 0"), "Division by zero");
    EXPECT_EQ(ErrorOf(parser, "1 mod 0"), "Division by zero");
    // The left operand is the degree, so this is 4^(1/0), 4 raised to infinity.
    EXPECT_EQ(EvaluateAllWays(parser, "0 sqrt 4"), kInf);
    EXPECT_TRUE(std::isnan(EvaluateAllWays(parser, "arcsin 2")));
    // csch is 1/sinh, here 1/0.
    EXPECT_EQ(EvaluateAllWays(parser, "csch 0"), kInf);
}

TEST(MathParser, RandomFunctionsStayInTheirRanges) {
    TMathParser parser;
    // With five equally likely values, 300 draws miss one of them with a probability below 1e-28,
    // so the exact sets below can be demanded. Duplicates vanish in the set, which leaves the
    // distinct results.
    const auto draws = [&](std::string_view text) {
        std::set<double> values;
        for (int i = 0; i < 300; ++i) {
            parser.StringToScript(text);
            values.insert(parser.ExecuteScript());
        }
        return values;
    };
    EXPECT_EQ(draws("random 1"), std::set<double>{0});
    EXPECT_EQ(draws("random 0"), std::set<double>{0});
    // The argument is rounded to 4 and the upper bound is excluded, which leaves 0 to 3.
    EXPECT_EQ(draws("random 3.6"), (std::set<double>{0, 1, 2, 3}));
    // The bounds may come in either order; the lower one belongs to the range and the higher one
    // does not.
    EXPECT_EQ(draws("randomrange[3; -2]"), (std::set<double>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(draws("randomfrom[1; 2; 3]"), (std::set<double>{1, 2, 3}));
    // The interval reaches ten standard deviations to each side of the mean, so a draw outside it
    // is not to be expected.
    for (const double value : draws("randg[10; 1]")) {
        EXPECT_TRUE(value > 0 && value < 20) << value;
    }
    // random 1 can give only 0, so the repeated runs agree even though the call stays in the
    // optimised script, which is why Constant is false.
    EXPECT_EQ(EvaluateAllWays(parser, "random 1 + 2", false), 2);
}

TEST(MathParser, ConvenienceLayerHoldsOneTextAndOneScript) {
    TMathParser parser;
    EXPECT_TRUE(parser.Text().empty());
    EXPECT_TRUE(parser.Script().empty());
    // Compiling is a separate step after SetText: the call without arguments takes the stored text
    // and leaves the script in the parser.
    parser.SetText("1+1");
    parser.StringToScript();
    EXPECT_EQ(parser.ExecuteScript(), 2);
    parser.StringToScript("(2+2)*sin 0 + 3");
    // A copy, because OptimizeScript replaces the script that the parser holds, and the compiled
    // form is needed again below.
    const TByteDynArray compiled = parser.Script();
    parser.OptimizeScript();
    // (2+2)*sin 0 is 0, so the whole text must shrink to the single constant 3.
    EXPECT_TRUE(parser.OptimalScript(parser.Script()));
    EXPECT_EQ(parser.ExecuteScript(), 3);
    parser.SetScript(compiled);
    EXPECT_EQ(parser.ExecuteScript(), 3);
}

TEST(MathParser, CallsFollowTheFunctionTableWhenItChanges) {
    TMathParser parser;
    const std::string text = "7/2 + 2^3 + max[1; 4] + 5 shl 1";
    parser.StringToScript(text);
    EXPECT_EQ(parser.ExecuteScript(), 3.5 + 8 + 4 + 10);
    // Every function after "*", operator or library, moves one place down. The index of "*"
    // keeps its value, which "/" now holds as well, and of the two "*" is asked first.
    ASSERT_TRUE(parser.UnregisterFunction(parser.MultiplyIndex()));
    ASSERT_EQ(parser.MultiplyIndex(), parser.DivideIndex());
    // Compiled again, because a script holds function indices and the removal has moved them.
    parser.StringToScript(text);
    // 7/2 now runs as 7*2 = 14. The other three terms keep their values, which shows that "^", max
    // and shl are found at their new places.
    EXPECT_EQ(parser.ExecuteScript(), 14 + 8 + 4 + 10);
}

TEST(MathParser, NumbersUseTheUserDecimalSeparator) {
    // The separator is shared beyond this parser, so it is put back at the end; otherwise later
    // tests in the same process would read numbers with a comma.
    const char saved = UserDecimalSeparator();
    TMathParser parser;
    SetUserDecimalSeparator(',');
    EXPECT_EQ(EvaluateAllWays(parser, "1,5*2"), 3);
    // The point is no longer part of a number, so 1.5 is read as a name.
    EXPECT_EQ(ErrorOf(parser, "1.5*2"), "Unknown identifier: \"1.5\"");
    // A comma also separates parameters.
    EXPECT_EQ(ErrorOf(parser, "max[1,5; 2]"), "Too many actual parameters");
    SetUserDecimalSeparator(saved);
}

} // namespace
} // namespace flowsizer
