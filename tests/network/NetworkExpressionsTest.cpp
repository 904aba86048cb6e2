// Field expressions: the project's decimal separator, the evaluator's own errors, and
// texts compiled once however often a network is recalculated.
#include "network/NetworkExpressions.h"

#include "platform/DecimalSeparators.h"
#include "support/SeparatorGuard.h"

#include <gtest/gtest.h>

#include <string>

namespace flowsizer {
namespace {

// Checks how NetworkExpressions evaluates field texts: by the separator passed in, with errors
// thrown as Exception, and with its compiled texts reused. The user's separator is switched
// through SeparatorGuard and must read the same after an evaluation as before it.
TEST(NetworkExpressions, ProjectSeparatorWhateverTheUsers) {
    struct Case {
        char user;
        char project;
        const char* text;
        double value;
    };
    const Case cases[] = {
        {'.', ',', "1,5*2", 3},
        {',', '.', "1.5*2", 3},
        {'.', ',', "(2,5+1)*2", 7},
        {',', ',', "2,5e1", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SeparatorGuard user(c.user);
        NetworkExpressions expressions;
        EXPECT_EQ(expressions.Evaluate(c.text, c.project), c.value);
        EXPECT_EQ(UserDecimalSeparator(), c.user);
    }
}

// "1.5" is among the rejected texts because the separator passed is a comma. The second call must
// throw as well: a failure that is remembered may not turn into a value.
TEST(NetworkExpressions, RejectedTextsThrowTheEvaluatorsMessageEveryTime) {
    const SeparatorGuard user('.');
    NetworkExpressions expressions;
    for (const char* text : {"", "2+", "1.5", "sin("}) {
        SCOPED_TRACE(text);
        std::string first;
        try {
            expressions.Evaluate(text, ',');
            ADD_FAILURE() << "accepted";
        } catch (const Exception& error) {
            first = error.Message();
        }
        EXPECT_FALSE(first.empty());
        EXPECT_THROW(expressions.Evaluate(text, ','), Exception);
    }
    EXPECT_EQ(UserDecimalSeparator(), '.');
}

// Three texts over three runs make three compilations, the rejected "2+" included. The separator
// is part of the key, so "10/4" with a comma counts as a fourth although it holds no separator.
TEST(NetworkExpressions, EachTextAndSeparatorCompiledOnce) {
    NetworkExpressions expressions;
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(expressions.Evaluate("2*(3+4)", '.'), 14);
        EXPECT_EQ(expressions.Evaluate("10/4", '.'), 2.5);
        EXPECT_THROW(expressions.Evaluate("2+", '.'), Exception);
    }
    EXPECT_EQ(expressions.Compilations(), 3u);
    EXPECT_EQ(expressions.Evaluate("10/4", ','), 2.5);
    EXPECT_EQ(expressions.Compilations(), 4u);
}

} // namespace
} // namespace flowsizer
