// The limits that keep the evaluator from crashing or stalling: nesting, text length, long
// chains, a 1 MB stack.
#include "EvaluateAllWays.h"
#include "SmallStack.h"
#include "parser/MathParser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace flowsizer {
namespace {

using testing_support::ErrorOf;
using testing_support::RunOnSmallStack;

std::string Repeat(std::string_view part, std::size_t count) {
    std::string text;
    text.reserve(part.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += part;
    }
    return text;
}

std::string Nested(std::size_t depth) {
    return Repeat("(", depth) + "1" + Repeat(")", depth);
}

// Parameter lists nested in parameter lists, each with a bracket inside.
std::string NestedLists(std::size_t depth) {
    // NestedLists(2) is max[(max[(1);0]);0]. Each max compares 1 with 0, so the value stays 1 at
    // any depth.
    return Repeat("max[(", depth) + "1" + Repeat(");0]", depth);
}

bool Compiles(std::string_view text) {
    TMathParser parser;
    TByteDynArray script;
    try {
        parser.StringToScript(text, script);
        return true;
    } catch (const EParseError& e) {
        // A different compile error fails the test here; otherwise the bisection would mistake it
        // for the depth limit.
        EXPECT_STREQ(e.what(), "Brackets nested too deeply");
        return false;
    }
}

// The deepest nesting of Shape that the compiler accepts, found by bisection.
std::size_t DeepestAccepted(const std::function<std::string(std::size_t)>& shape) {
    std::size_t accepted = 1;
    std::size_t rejected = 2 * kMaxCompileDepth;
    // accepted stands for a depth that compiles and rejected for one that does not, the two
    // starting bounds being taken for granted, so the loop ends when they are adjacent.
    while (rejected - accepted > 1) {
        const std::size_t middle = (accepted + rejected) / 2;
        (Compiles(shape(middle)) ? accepted : rejected) = middle;
    }
    return accepted;
}

TEST(Limits, TheDeepestAcceptedNestingRunsOnAOneMegabyteStack) {
    const std::size_t groups = DeepestAccepted(Nested);
    const std::size_t lists = DeepestAccepted(NestedLists);
    EXPECT_EQ(groups, static_cast<std::size_t>(kMaxCompileDepth) - 1);
    EXPECT_EQ(lists, static_cast<std::size_t>(kMaxCompileDepth) - 2);
    // The bisection ran on the ordinary stack. Here the parser is built and used on the small one,
    // at the exact depths beyond which one more level is refused.
    RunOnSmallStack([&] {
        TMathParser parser;
        for (const std::string& text : {Nested(groups), NestedLists(lists)}) {
            parser.StringToScript(text);
            EXPECT_EQ(parser.ExecuteScript(), 1);
            parser.OptimizeScript();
            EXPECT_EQ(parser.ExecuteScript(), 1);
        }
    });
}

TEST(Limits, DeeperNestingIsAClearError) {
    TMathParser parser;
    for (const std::string& text : {Nested(kMaxCompileDepth), Nested(10000),
                                    Repeat("[", 10000) + Repeat("]", 10000), NestedLists(10000)}) {
        // ErrorOf gives nullopt for a text that evaluates, which fails this comparison as well.
        EXPECT_EQ(ErrorOf(parser, text), "Brackets nested too deeply");
    }
}

TEST(Limits, TextsLongerThanTheLimitAreRejected) {
    TMathParser parser;
    // With a limit of 9 this is 1+1+1+1+1, nine characters with the value 5. A limit of 10 gives
    // the same text, and the +1 appended below exceeds either limit.
    const std::string longest = "1" + Repeat("+1", (kMaxExpressionLength - 1) / 2);
    EXPECT_EQ(testing_support::EvaluateAllWays(parser, longest),
              static_cast<double>((kMaxExpressionLength + 1) / 2));
    EXPECT_EQ(ErrorOf(parser, longest + "+1"), "Expression too long");
}

TEST(Limits, LongPrefixChainsNeedNoDeepRecursion) {
    RunOnSmallStack([] {
        TMathParser parser;
        // An even number of complements gives back 7.
        parser.StringToScript(Repeat("not ", 30000) + "7");
        EXPECT_EQ(parser.ExecuteScript(), 7);
        parser.OptimizeScript();
        EXPECT_EQ(parser.ExecuteScript(), 7);
        // random 1 is always 0, so the chain yields 0 and the sum is 1. Because random is not
        // folded, the chain survives optimising and the second run still has to walk it.
        parser.StringToScript("1 + " + Repeat("abs sin ", 15000) + "random 1");
        EXPECT_EQ(parser.ExecuteScript(), 1);
        parser.OptimizeScript();
        EXPECT_EQ(parser.ExecuteScript(), 1);
    });
}

} // namespace
} // namespace flowsizer
