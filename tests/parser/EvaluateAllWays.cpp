// Every way of evaluating an expression, checked against each other.
#include "EvaluateAllWays.h"

#include "ScriptDecoder.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace flowsizer::testing_support {

bool SameValue(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

double EvaluateAllWays(TParser& Parser, std::string_view Text, bool Constant) {
    TByteDynArray script;
    Parser.StringToScript(Text, script);
    Decode(script);
    const double value = Parser.ExecuteScript(script);
    const double again = Parser.ExecuteScript(script);
    TByteDynArray optimal;
    Parser.OptimizeScript(script, optimal);
    Decode(optimal);
    TByteDynArray twice = optimal;
    Parser.OptimizeScript(twice);
    // Compared before the execution that writes the values of the brackets into them.
    EXPECT_EQ(twice, optimal) << Text << ": a second optimisation changed the script";
    const double optimised = Parser.ExecuteScript(optimal);
    EXPECT_TRUE(SameValue(value, again)) << Text << ": " << value << " then " << again;
    EXPECT_TRUE(SameValue(value, optimised))
        << Text << ": " << value << ", optimised " << optimised;
    if (Constant) {
        EXPECT_TRUE(Parser.OptimalScript(optimal)) << Text << " did not fold to a constant";
    }
    return value;
}

std::optional<std::string> ErrorOf(TParser& Parser, std::string_view Text) {
    TByteDynArray script;
    try {
        Parser.StringToScript(Text, script);
    } catch (const Exception& e) {
        return e.what();
    }
    std::optional<std::string> error;
    try {
        Parser.ExecuteScript(script);
    } catch (const Exception& e) {
        error = e.what();
    }
    try {
        TByteDynArray optimal;
        Parser.OptimizeScript(script, optimal);
        Parser.ExecuteScript(optimal);
        EXPECT_EQ(error, std::nullopt) << Text << ": optimised, it raised nothing";
    } catch (const Exception& e) {
        EXPECT_EQ(error, std::optional<std::string>(e.what())) << Text << ", optimised";
    }
    return error;
}

} // namespace flowsizer::testing_support
