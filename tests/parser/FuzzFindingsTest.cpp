// Inputs that the fuzzer found; each must now pass every check the fuzzer makes.
#include "EvaluateAllWays.h"
#include "parser/MathParser.h"

#include <gtest/gtest.h>

#include <cmath>

namespace flowsizer {
namespace {

using testing_support::EvaluateAllWays;

TEST(FuzzFindings, ExpressionsThatEvaluate) {
    TMathParser parser;
    const struct {
        std::string_view text;
        double value;
        bool constant;
    } cases[] = {
        // An empty parameter becomes a bracket without terms, which is not a constant; a
        // second optimisation must not see the values that executing left in the brackets.
        {"max[(max[(max[(1);\x1c]);0]);0]", 1, false},
        // The operand of a call that stays («shl 64» after a standard deviation that cannot be
        // folded) was taken for the value before the next «shl».
        {"stddev[3;7; ; 1;] shl64 shl64", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EvaluateAllWays(parser, c.text, c.constant), c.value) << c.text;
    }
}

// The optimiser adds up the constant terms and writes their sum after the terms that it keeps
// (here the sum over a list with an empty parameter), so the two scripts add in different
// orders and may differ in the last bits.
TEST(FuzzFindings, TheConstantsAreAddedAfterTheTermsThatStay) {
    TMathParser parser;
    TByteDynArray script;
    parser.StringToScript("sum[+;(4)]-(tan46)+''", script);
    const double t = std::tan(46.0);
    EXPECT_EQ(parser.ExecuteScript(script), (4.0 - t) + t);
    parser.OptimizeScript(script);
    EXPECT_FALSE(parser.OptimalScript(script));
    EXPECT_EQ(parser.ExecuteScript(script), 4.0 + ((0.0 - t) + t));
}

// The same inside a bracket: «()+1» keeps its empty bracket, so the bracket around it adds its
// own constants after it.
TEST(FuzzFindings, TheConstantsOfABracketAreAddedAfterItsTermsThatStay) {
    TMathParser parser;
    TByteDynArray script;
    parser.StringToScript("((()+1)-(1)-(5)/((3)))", script);
    EXPECT_EQ(parser.ExecuteScript(script), (1.0 - 1.0) - 5.0 / 3.0);
    parser.OptimizeScript(script);
    EXPECT_FALSE(parser.OptimalScript(script));
    EXPECT_EQ(parser.ExecuteScript(script), 1.0 + ((0.0 - 1.0) - 5.0 / 3.0));
}

} // namespace
} // namespace flowsizer
