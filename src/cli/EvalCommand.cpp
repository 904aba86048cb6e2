// `flowsizer-cli eval`: expressions through the window's evaluator, from the command line
// or one per line from standard input.
#include "Command.h"

#include "parser/MathParser.h"
#include "platform/NumberText.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace flowsizer {
namespace {

struct EvalOptions {
    int digits = 15;
    // Its words joined by blanks; "-" or none reads standard input.
    std::optional<std::string> expression;
};

std::string Evaluate(TMathParser& parser, const std::string& expression, int digits) {
    parser.StringToScript(expression);
    const double value = parser.ExecuteScript();
    return digits == 7 ? FormatEqualsKey(value) : FormatGeneral(value);
}

// Every line is evaluated, a failing one reported with its number; 1 if any failed.
int EvaluateLines(std::istream& in, int digits) {
    TMathParser parser;
    bool failed = false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        try {
            std::cout << Evaluate(parser, line, digits) << '\n';
        } catch (const std::exception& error) {
            std::cout.flush();
            std::cerr << "line " << number << ": " << error.what() << '\n';
            failed = true;
        }
    }
    return failed ? 1 : 0;
}

int Run(const EvalOptions& options) {
    if (!options.expression || *options.expression == "-") {
        return EvaluateLines(std::cin, options.digits);
    }
    try {
        TMathParser parser;
        std::cout << Evaluate(parser, *options.expression, options.digits) << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

} // namespace

CommandRun DeclareEvalCommand(CLI::App& command) {
    auto options = std::make_shared<EvalOptions>();
    command
        .add_option("--digits", options->digits,
                    "Significant digits: 15, or 7 as the \"=\" key shows them")
        ->check(CLI::IsMember({7, 15}));
    command.add_option("expression", options->expression,
                       "The expression, its words joined by blanks; \"-\" or none reads one "
                       "expression per line from standard input");
    command.footer("Example: flowsizer-cli eval \"2*sin 0.5 + max[1; 2]\"");
    return [options] { return Run(*options); };
}

} // namespace flowsizer
