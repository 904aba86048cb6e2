// The executor with TParser's operators, shift rules and typecasts, and the host's
// OnFunction handler.
#include "EvaluateAllWays.h"
#include "ScriptDecoder.h"
#include "parser/Parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace flowsizer {
namespace {

using testing_support::Decode;
using testing_support::EvaluateAllWays;
using testing_support::SameValue;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Executor, OperatorsShiftsAndTypecasts) {
    TParser parser;
    // Bitwise operators round their operands to 64-bit integers, ties to even: 2.5 becomes 2 and
    // 3.5 becomes 4, while NaN becomes the lowest integer. Shift counts 64 to 127 give 0; from 128
    // the count is taken modulo 32, so 255 shifts by 31 and 226 by 2. shr fills with zeros, and a
    // leading minus applies after the shift: -1 shr 60 is -(1 shr 60), hence 0, where (-1) shr 60
    // gives 15. A typecast leaves the value as it is, even 300 as a byte.
    const struct {
        std::string_view text;
        double value;
    } cases[] = {
        {"2+3*4", 14},
        {"-(1+2)*3", -9},
        {"7/2", 3.5},
        {"8/2/2", 2},
        {"2*3-4*5+6", -8},
        {"7/0", kInf},
        {"-7/0", -kInf},
        {"0/0", kNaN},
        {"not 0", -1},
        {"not 5", -6},
        {"not not 5", 5},
        {"5 and 3", 1},
        {"5 or 3", 7},
        {"5 xor 3", 6},
        {"2.5 and 3", 2},
        {"3.5 and 7", 4},
        {"(0/0) or 0", -9223372036854775808.0},
        {"1 shl 4", 16},
        {"1 shl 63", -9223372036854775808.0},
        {"1 shl 64", 0},
        {"1 shl 100", 0},
        {"1 shl 127", 0},
        {"1 shl 128", 1},
        {"1 shl 255", 1u << 31},
        {"3 shl 226", 12},
        {"(-1) shr 60", 15},
        {"-1 shr 60", 0},
        {"256 shr 8", 1},
        {"(-256) shr 4", 1152921504606846960.0},
        {"byte 300", 300},
        {"shortint 300", 300},
        {"double 300", 300},
        {"word 2 * 0.5", 1},
    };
    for (const auto& c : cases) {
        const double value = EvaluateAllWays(parser, c.text);
        EXPECT_TRUE(SameValue(value, c.value)) << c.text << " gave " << value;
    }
}

// The bracket has no terms and counts as 0, so 3 - ()*2 is 3 - 0*2. The optimiser keeps it instead
// of folding it, hence the false for Constant; the default would demand a single constant.
TEST(Executor, AnEmptyBracketIsZeroAndStaysABracket) {
    TParser parser;
    EXPECT_EQ(EvaluateAllWays(parser, "()", false), 0);
    EXPECT_EQ(EvaluateAllWays(parser, "3 - ()*2", false), 3);
}

// Such a term takes over the value of the term before it, without that term's sign, or 0 at the
// start. So 2*3+'abc' is 6 + 6, and 5-'x'-'y' is 5 - 5 - 5 = -5.
TEST(Executor, ATermWithOnlyTextRepeatsThePreviousRunningValue) {
    TParser parser;
    EXPECT_EQ(EvaluateAllWays(parser, "'abc'"), 0);
    EXPECT_EQ(EvaluateAllWays(parser, "2*3+'abc'"), 12);
    EXPECT_EQ(EvaluateAllWays(parser, "5-'x'-'y'"), -5);
}

TEST(Executor, EveryExecutionStoresTheBracketValues) {
    TParser parser;
    TByteDynArray script;
    parser.StringToScript("(1+(2*3))*2", script);
    EXPECT_EQ(parser.ExecuteScript(script), 14);
    // Decoded after the first run, so the fields show what that run wrote into the script: 2*3 = 6
    // in the inner bracket and 1+6 = 7 in the outer one.
    const auto decoded = Decode(script);
    const auto& outer = decoded.terms[0].items[0].nested[0];
    EXPECT_EQ(outer.cachedValue, 7);
    EXPECT_EQ(outer.terms[1].items[0].nested[0].cachedValue, 6);
    EXPECT_EQ(parser.ExecuteScript(script), 14);
}

struct Call {
    std::int32_t function;
    std::int32_t typeIndex;
    double lValue;
    double rValue;
    std::size_t parameterCount;
};

class OnFunctionTest : public testing::Test {
protected:
    // Records every call; computes "*" itself as 0 when takeOver is set.
    void SetUp() override {
        // The handler captures this, so a test can change takeOver after SetUp and still affect
        // the calls that follow.
        parser.SetOnFunction([this](std::int32_t function, std::int32_t typeIndex, double& value,
                                    double lValue, double rValue, const TParameters& parameters,
                                    bool& done) {
            calls.push_back({function, typeIndex, lValue, rValue, parameters.size()});
            if (takeOver && function == parser.MultiplyIndex()) {
                value = 0;
                done = true;
            }
        });
    }
    // Executes once and without optimising, so each call in the expression is recorded once and
    // the tests can count them.
    double Run(std::string_view text) {
        TByteDynArray script;
        parser.StringToScript(text, script);
        return parser.ExecuteScript(script);
    }
    TParser parser;
    std::vector<Call> calls;
    bool takeOver = true;
};

TEST_F(OnFunctionTest, TheHandlerTakesPrecedenceAndReceivesOperandsAndType) {
    EXPECT_EQ(Run("2*3"), 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, parser.MultiplyIndex());
    EXPECT_EQ(calls[0].lValue, 2);
    EXPECT_EQ(calls[0].rValue, 3);
    EXPECT_EQ(calls[0].typeIndex, parser.ByteIndex());
    // The cast changes the type handed over, not the operands. The first product is still in
    // calls, so this one is at index 1.
    Run("double 2*3");
    EXPECT_EQ(calls[1].typeIndex, parser.DoubleIndex());
}

TEST_F(OnFunctionTest, AHandlerThatLeavesDoneFalseChangesNothing) {
    takeOver = false;
    EXPECT_EQ(Run("6/4*2"), 3);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(OnFunctionTest, PrefixChainsRunFromTheInnermostCallOutwards) {
    takeOver = false;
    // not 2 is -3, not -3 is 2 again, and 3 shl 2 is 12.
    EXPECT_EQ(Run("3 shl not not 2"), 12);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].function, parser.NotIndex());
    EXPECT_EQ(calls[0].rValue, 2);
    EXPECT_EQ(calls[1].rValue, -3);
    EXPECT_EQ(calls[2].function, parser.ShlIndex());
    // The whole chain shares the value before it.
    EXPECT_EQ(calls[0].lValue, 3);
    EXPECT_EQ(calls[2].rValue, 2);
}

TEST_F(OnFunctionTest, AFunctionTheHostRegisteredNeedsAHandler) {
    std::int32_t twice = -1;
    parser.RegisterFunction(twice, "twice", false, true, true, 0);
    try {
        // The fixture's handler claims only "*", so this call stays unclaimed, and the executor
        // has no computation of its own for it.
        Run("twice 4");
        ADD_FAILURE();
    } catch (const EParseError& e) {
        EXPECT_EQ(std::string(e.what()), "Unknown function: " + std::to_string(twice));
    }
    parser.SetOnFunction([&](std::int32_t function, std::int32_t, double& value, double,
                             double rValue, const TParameters&, bool& done) {
        if (function == twice) {
            value = 2 * rValue;
            done = true;
        }
    });
    // The optimiser must fold this to one constant too, 1 + 2*4 = 9, so it also needs the
    // handler's value for twice.
    EXPECT_EQ(EvaluateAllWays(parser, "1 + twice 4"), 9);
}

TEST_F(OnFunctionTest, ParametersReachTheHandlerWithTheirSignsAndTypes) {
    std::int32_t list = -1;
    // The 1 at the end does not cap the list: the five parameters below are accepted.
    parser.RegisterFunction(list, "list", false, false, true, 1);
    TParameters received;
    parser.SetOnFunction([&](std::int32_t function, std::int32_t, double& value, double, double,
                             const TParameters& parameters, bool& done) {
        if (function == list) {
            received = parameters;
            value = 0;
            done = true;
        }
    });
    // The doubled quote stands for one quote, the bracket arrives as its value 2, and the minus
    // before the last text leaves its characters unchanged.
    Run("list[-2; 'it''s'; double 3; (1+1); -'x']");
    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(received[0].Value, -2);
    EXPECT_EQ(received[1].S, "it's");
    EXPECT_EQ(received[2].TypeIndex, parser.DoubleIndex());
    EXPECT_EQ(received[2].Value, 3);
    EXPECT_EQ(received[3].Value, 2);
    EXPECT_EQ(received[4].S, "x");
}

} // namespace
} // namespace flowsizer
