// Every way of evaluating an expression, checked against each other.
#include "EvaluateAllWays.h"

#include "ScriptDecoder.h"
#include "parser/MathParser.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace flowsizer::testing_support {

bool SameValue(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

namespace {

// A TMathParser runs its own script as translated steps from the second execution on: they
// must give the walk's value and leave the script as the walk does.
void ExpectSameAsOwnScript(TParser& Parser, std::string_view Text, const TByteDynArray& Compiled,
                           double Value, const TByteDynArray& Walked) {
    auto* const math = dynamic_cast<TMathParser*>(&Parser);
    if (math == nullptr) {
        return;
    }
    math->SetScript(Compiled);
    for (int run = 0; run < 3; ++run) {
        const double own = math->ExecuteScript();
        EXPECT_TRUE(SameValue(own, Value)) << Text << ": " << Value << ", own script " << own;
    }
    EXPECT_EQ(math->Script(), Walked) << Text << ": the own script's brackets differ";
}

// Every run of Compiled as a TMathParser's own script raises Error, or nothing when it is
// nullopt.
void ExpectSameErrorAsOwnScript(TParser& Parser, std::string_view Text,
                                const TByteDynArray& Compiled,
                                const std::optional<std::string>& Error) {
    auto* const math = dynamic_cast<TMathParser*>(&Parser);
    if (math == nullptr) {
        return;
    }
    math->SetScript(Compiled);
    for (int run = 0; run < 3; ++run) {
        std::optional<std::string> error;
        try {
            math->ExecuteScript();
        } catch (const Exception& e) {
            error = e.what();
        }
        EXPECT_EQ(error, Error) << Text << ", run " << run << " as its own script";
    }
}

} // namespace

double EvaluateAllWays(TParser& Parser, std::string_view Text, bool Constant) {
    TByteDynArray script;
    Parser.StringToScript(Text, script);
    Decode(script);
    const TByteDynArray compiled = script;
    const double value = Parser.ExecuteScript(script);
    const double again = Parser.ExecuteScript(script);
    ExpectSameAsOwnScript(Parser, Text, compiled, value, script);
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
    const TByteDynArray compiled = script;
    std::optional<std::string> error;
    try {
        Parser.ExecuteScript(script);
    } catch (const Exception& e) {
        error = e.what();
    }
    ExpectSameErrorAsOwnScript(Parser, Text, compiled, error);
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
