// Evaluating and compiling an expression on the command line.
#include "EvaluatorCommands.h"

#include "parser/MathParser.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"

#include <cstdio>
#include <iostream>
#include <optional>

namespace flowsizer {
namespace {

// Runs an expression given as command-line words through a new TMathParser and prints either its
// value or its script in hex. Both commands start with ParseRequest, told which option to accept;
// no result from it means the usage text and status 2. StringToScript has to run first, as the
// later parser calls work on the script it leaves there, and an exception on the way ends as a
// message and status 1.
constexpr int kUsageError = 2;

struct Request {
    std::string expression;
    int digits = 15;
    bool optimize = false;
};

// The options before the expression, then the expression: the remaining words joined by
// blanks. "--" ends the options, so an expression may start with "--".
std::optional<Request> ParseRequest(const std::vector<std::string>& args, bool acceptsDigits,
                                    bool acceptsOptimize) {
    if (args.empty()) {
        return std::nullopt;
    }
    Request request;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        if (args[i] == "--") {
            // Steps over the "--" itself, so that it does not become part of the expression.
            ++i;
            break;
        }
        if (acceptsOptimize && args[i] == "--optimize") {
            request.optimize = true;
        } else if (acceptsDigits && args[i] == "--digits" && i + 1 < args.size() &&
                   (args[i + 1] == "7" || args[i + 1] == "15")) {
            // stoi cannot fail here, since the condition has let through just "7" or "15"; any
            // other value sends `--digits` to the next branch, a usage error.
            request.digits = std::stoi(args[++i]);
        } else if (args[i].starts_with("--")) {
            return std::nullopt;
        } else {
            // The first word without "--" starts the expression, so "-5" does too, and options
            // after it become text: `2 --digits 7` gives "2 --digits 7".
            break;
        }
    }
    for (; i < args.size(); ++i) {
        request.expression += (request.expression.empty() ? "" : " ") + args[i];
    }
    return request;
}

int Usage(const char* usage) {
    std::cerr << usage;
    return kUsageError;
}

int Failure(const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

} // namespace

int RunEvalCommand(const std::vector<std::string>& args) {
    const auto request = ParseRequest(args, true, false);
    if (!request) {
        return Usage("usage: flowsizer-cli eval [--digits 7|15] EXPR\n");
    }
    try {
        TMathParser parser;
        parser.StringToScript(request->expression);
        const double value = parser.ExecuteScript();
        std::cout << (request->digits == 7 ? FormatEqualsKey(value) : FormatGeneral(value)) << '\n';
        return 0;
    } catch (const std::exception& error) {
        return Failure(error);
    }
}

int RunCompileCommand(const std::vector<std::string>& args) {
    const auto request = ParseRequest(args, false, true);
    if (!request) {
        return Usage("usage: flowsizer-cli compile [--optimize] EXPR\n");
    }
    try {
        TMathParser parser;
        parser.StringToScript(request->expression);
        // Done before Script() is read below, so the bytes printed are the optimised ones.
        if (request->optimize) {
            parser.OptimizeScript();
        }
        std::string line;
        for (const std::uint8_t byte : parser.Script()) {
            char hex[4];
            // A byte takes two digits and the terminator, which fits `hex`; 10 becomes "0a".
            std::snprintf(hex, sizeof hex, "%02x", byte);
            line += (line.empty() ? "" : " ") + std::string(hex);
        }
        std::cout << line << '\n';
        return 0;
    } catch (const std::exception& error) {
        return Failure(error);
    }
}

} // namespace flowsizer
