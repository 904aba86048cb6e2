// The evaluator's own errors, raised by real expressions, in the Russian words the network
// window and the picker show; a message of anyone else passes as it is.
#include "parser/RussianMessages.h"
#include "EvaluateAllWays.h"
#include "parser/MathParser.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <string>

namespace flowsizer {
namespace {

using testing_support::ErrorOf;

TEST(RussianMessages, WordTheEvaluatorsErrors) {
    struct Case {
        const char* expression;
        const char* russian;
    };
    const Case cases[] = {
        {"", "выражение пусто"},
        {"abc", "неизвестное имя «abc»"},
        {"2x3", "неизвестное имя «2x3»"},
        {"max(1)", "функции «max» нужны аргументы"},
        {"2 sqrt", "функции «sqrt» нужно выражение до или после неё"},
        {"2 pi", "функции «pi» не нужно выражение до или после неё"},
        {"(2+3", "не хватает скобки"},
        {"2+", "ожидалось число, имя или выражение"},
    };
    for (const Case& c : cases) {
        // A new parser for each case keeps one failed expression from affecting the next.
        TMathParser parser;
        // The English message comes from a real evaluation rather than a literal, so rewording it
        // in the evaluator shows up here. Round brackets do not form a parameter list, which is
        // why "max(1)" lacks arguments.
        const auto error = ErrorOf(parser, c.expression);
        // No error means an empty result, and the next line dereferences it, so the test has to
        // stop here.
        ASSERT_TRUE(error) << c.expression;
        EXPECT_EQ(EvaluatorMessageInRussian(*error), c.russian) << c.expression << ": " << *error;
    }
}

TEST(RussianMessages, WordTheArithmeticAndConversionFaults) {
    EXPECT_EQ(EvaluatorMessageInRussian(EZeroDivide().Message()), "деление на ноль");
    EXPECT_EQ(EvaluatorMessageInRussian(EOverflow().Message()), "число слишком велико");
    EXPECT_EQ(EvaluatorMessageInRussian(EIntOverflow().Message()),
              "целое число вне допустимого диапазона");
    // Only the beginning of this wording is fixed by the test.
    EXPECT_TRUE(EvaluatorMessageInRussian(EInvalidOp().Message()).starts_with("недопустимая"));
    try {
        // The trailing x spoils the number whichever decimal separator is set, and the rejected
        // text must reappear in the translation.
        ReadNumber("1,5x");
        FAIL() << "1,5x read as a number";
    } catch (const EConvertError& error) {
        EXPECT_EQ(EvaluatorMessageInRussian(error.Message()), "«1,5x» — не число");
    }
}

TEST(RussianMessages, LeaveOtherMessagesAndNearMissesAlone) {
    // A message is translated only if it fits a known form completely: an extra exclamation mark
    // or a missing pair of quotes is enough to pass it through. The last two end at a quote, where
    // looking for a name finds none.
    for (const char* message :
         {"Участок 3: у концевого участка не задан расход", "Unknown identifier: x",
          "Expression contains no data!", "\"", "Function \""}) {
        EXPECT_EQ(EvaluatorMessageInRussian(message), message);
    }
}

} // namespace
} // namespace flowsizer
