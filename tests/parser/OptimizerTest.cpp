// The optimiser: constant folding to the byte, what must stay, and text-only terms.
#include "Compiled.h"
#include "EvaluateAllWays.h"
#include "ScriptDecoder.h"
#include "parser/MathParser.h"
#include "parser/Parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace flowsizer {
namespace {

using testing_support::Decode;
using testing_support::DecodedScript;
using testing_support::EvaluateAllWays;
using testing_support::Hex;

// Each call compiles the text afresh and folds that copy in place, so a test can still compare the
// result with its own Compiled script.
TByteDynArray Optimized(TParser& parser, std::string_view text) {
    TByteDynArray script = Compiled(parser, text);
    parser.OptimizeScript(script);
    return script;
}

TEST(Optimizer, FoldsAConstantExpressionIntoOneDoubleTerm) {
    TParser parser;
    const TByteDynArray fourteen = Hex("00 00 00 00 00 00 00 00 28 00 00 00 00 00 00 00"
                                       " 18 00 00 00 00 00 00 00 05 00 00 00"
                                       " 00 00 00 00 00 00 00 00 00 00 2C 40");
    EXPECT_EQ(Optimized(parser, "2+3*4"), fourteen);
    EXPECT_EQ(Optimized(parser, "14"), fourteen);
    // Unoptimised, a lone 14 is stored with the byte type. Folding rewrites it as a double, which
    // is why even a single number changes and ends up identical to the folded 2+3*4.
    EXPECT_EQ(Decode(Compiled(parser, "14")).terms[0].typeIndex, parser.ByteIndex());
}

TEST(Optimizer, TheSumKeepsItsSignInTheTermHeader) {
    TParser parser;
    const struct {
        std::string_view text;
        bool negative;
        double number;
    } cases[] = {
        {"2*3", false, 6},     {"-2*3", true, 6},        {"5-5", false, 0},
        {"-(1+2)*3", true, 9}, {"1/0", false, INFINITY}, {"-(0/0)", true, NAN},
    };
    // The stored number is the magnitude and the header flag carries the minus: -2*3 becomes
    // negative with 6, not positive with -6. Division by zero folds to infinity or NaN without
    // raising.
    for (const auto& c : cases) {
        const TByteDynArray script = Optimized(parser, c.text);
        ASSERT_TRUE(parser.OptimalScript(script)) << c.text;
        const DecodedScript decoded = Decode(script);
        EXPECT_EQ(decoded.terms[0].negative, c.negative) << c.text;
        EXPECT_EQ(decoded.terms[0].typeIndex, parser.DoubleIndex()) << c.text;
        const double number = decoded.terms[0].items[0].number;
        // NaN compares unequal even to itself, so the 0/0 case needs its own test.
        EXPECT_TRUE(number == c.number || (std::isnan(number) && std::isnan(c.number))) << c.text;
    }
}

TEST(Optimizer, KeepsWhatIsNotOptimizable) {
    TMathParser parser;
    DecodedScript script = Decode(Optimized(parser, "random 10"));
    const std::int32_t random = parser.RandomIndex();
    const std::int32_t multiply = parser.MultiplyIndex();
    ASSERT_EQ(script.terms.size(), 1u);
    ASSERT_EQ(script.terms[0].items.size(), 2u);
    EXPECT_EQ(script.terms[0].items[0].function, random);
    EXPECT_EQ(script.terms[0].items[1].number, 10);

    // 2*3 shrinks to 6 while the call and its operand stay, which leaves four items: 6, the
    // operator, random and 10.
    script = Decode(Optimized(parser, "2*3*random 10"));
    const auto& items = script.terms.at(0).items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].number, 6);
    EXPECT_EQ(items[1].function, multiply);
    EXPECT_EQ(items[2].function, random);
    EXPECT_EQ(items[3].number, 10);

    // The constant term goes last.
    script = Decode(Optimized(parser, "sin 0 + random 10 + 2"));
    // sin 0 and 2 add up to one constant term, 0 + 2 = 2, placed after the random term although
    // sin 0 was written first.
    ASSERT_EQ(script.terms.size(), 2u);
    EXPECT_EQ(script.terms[0].items[0].function, random);
    EXPECT_EQ(script.terms[1].items[0].number, 2);
}

TEST(Optimizer, FoldsWhatParameterListsAndBracketsMakeConstant) {
    TMathParser parser;
    EXPECT_EQ(EvaluateAllWays(parser, "max[1;2]"), 2);
    EXPECT_EQ(EvaluateAllWays(parser, "(1+2)*(3+4)"), 21);
    // cos 0 is 1 and sin 1 times 0 is 0, so only pi is left of the sum.
    EXPECT_EQ(EvaluateAllWays(parser, "sin cos (1 - 1) * 0 + pi 'x'"), std::numbers::pi);

    const DecodedScript kept = Decode(Optimized(parser, "max[1;random 5]"));
    const auto& items = kept.terms.at(0).items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].function, parser.MaxIndex());
    // The parameter list is a nested script with one term per parameter, so the constant 1 keeps
    // its own term beside the one that cannot be folded.
    const auto& parameters = items[1].nested.at(0).terms;
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0].items[0].number, 1);
    EXPECT_EQ(parameters[1].items[0].code, 3); // «random 5» was compiled as an expression

    const DecodedScript bracket = Decode(Optimized(parser, "(random 1)*2"));
    const auto& bracketItems = bracket.terms.at(0).items;
    ASSERT_EQ(bracketItems.size(), 3u);
    EXPECT_EQ(bracketItems[0].code, 3);
    EXPECT_EQ(bracketItems[1].function, parser.MultiplyIndex());
    EXPECT_EQ(bracketItems[2].number, 2);
}

TEST(Optimizer, TheOperandOfACallThatStaysIsNotTheValueBeforeTheNextOperator) {
    TMathParser parser;
    for (const std::string_view text :
         {"random 10*2*3", "(random 5) div 2 div 2", "2*sin random 5*3", "random 2 shl 3 shl 4"}) {
        // The 10 in random 10*2*3 belongs to random, so 10*2 must not become 20. Nor may the two
        // constants after a kept call be joined: for a value of 4, 4 div 2 div 2 is 1, but 4 div
        // (2 div 2) is 4.
        const TByteDynArray compiled = Compiled(parser, text);
        EXPECT_EQ(Optimized(parser, text), compiled) << text;
    }
    // Folded operands are written where they stand.
    const DecodedScript script = Decode(Optimized(parser, "random (1+1) * (2+2)"));
    const auto& items = script.terms.at(0).items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1].number, 2);
    EXPECT_EQ(items[3].number, 4);
}

TEST(Optimizer, OptimisingAgainChangesNothing) {
    TMathParser parser;
    for (const std::string_view text :
         {"max[1;random 5]", "(random 1)*2", "2*sin (random 3)", "random 2 + 'x' - 3"}) {
        const TByteDynArray once = Optimized(parser, text);
        TByteDynArray twice = once;
        parser.OptimizeScript(twice);
        EXPECT_EQ(twice, once) << text;
    }
}

// A compiled 7 already qualifies before any folding, whereas -(1+2) still holds a bracket and
// qualifies only once it has been folded. An empty script does not count as a constant.
TEST(Optimizer, OptimalScriptMeansASingleConstant) {
    TMathParser parser;
    EXPECT_FALSE(parser.OptimalScript({}));
    EXPECT_FALSE(parser.OptimalScript(Optimized(parser, "2*random 10")));
    EXPECT_FALSE(parser.OptimalScript(Compiled(parser, "-(1+2)")));
    EXPECT_TRUE(parser.OptimalScript(Compiled(parser, "7")));
    EXPECT_TRUE(parser.OptimalScript(Optimized(parser, "-(1+2)")));
}

TEST(Optimizer, TextOnlyTermsStillRepeatThePreviousValue) {
    TMathParser parser;
    // A term made only of text takes the value of the term before it, or 0 when it comes first:
    // 2+'a' is 2+2, and 'a'-1 is 0-1.
    EXPECT_EQ(EvaluateAllWays(parser, "2+'a'"), 4);
    EXPECT_EQ(EvaluateAllWays(parser, "'a'-1"), -1);
    EXPECT_EQ(EvaluateAllWays(parser, "pi 'a' - 'b'"), 0);
    // After a term that is not constant the text stays, and the constant term goes last.
    TByteDynArray script = Compiled(parser, "5 + random 1 + 'a'");
    // random 1 yields 0 and the text repeats that 0, not the running sum of 5. If the optimiser
    // moved the 5 between them, the text would repeat 5 and the result would be 10.
    EXPECT_EQ(parser.ExecuteScript(script), 5);
    parser.OptimizeScript(script);
    EXPECT_EQ(parser.ExecuteScript(script), 5);
    EXPECT_EQ(Decode(script).terms.size(), 3u);
}

TEST(Optimizer, AFailedOptimisationLeavesTheScripts) {
    TMathParser parser;
    TByteDynArray script = Compiled(parser, "1 + 21!");
    const TByteDynArray compiled = script;
    // 21! does not fit into 64 bits, so folding raises. The in-place form then keeps the compiled
    // bytes, while the form with a separate output leaves that output empty, dropping what it held
    // before.
    EXPECT_THROW(parser.OptimizeScript(script), EIntOverflow);
    EXPECT_EQ(script, compiled);
    TByteDynArray optimal = {1, 2, 3};
    EXPECT_THROW(parser.OptimizeScript(script, optimal), EIntOverflow);
    EXPECT_TRUE(optimal.empty());
}

} // namespace
} // namespace flowsizer
