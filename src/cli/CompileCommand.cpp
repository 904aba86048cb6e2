// `flowsizer-cli compile`: the byte script the window's evaluator makes of an expression.
#include "Command.h"

#include "parser/MathParser.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

struct CompileOptions {
    bool optimize = false;
    std::string expression; // its words joined by blanks
};

// The script as lowercase hex bytes separated by blanks.
std::string HexBytes(const TByteDynArray& script) {
    std::string line;
    for (const std::uint8_t byte : script) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02x", byte);
        line += (line.empty() ? "" : " ") + std::string(hex);
    }
    return line;
}

int Run(const CompileOptions& options) {
    try {
        TMathParser parser;
        parser.StringToScript(options.expression);
        if (options.optimize) {
            parser.OptimizeScript();
        }
        std::cout << HexBytes(parser.Script()) << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

} // namespace

CommandRun DeclareCompileCommand(CLI::App& command) {
    auto options = std::make_shared<CompileOptions>();
    command.add_flag("--optimize", options->optimize, "Optimise the script before printing it");
    command
        .add_option("expression", options->expression, "The expression, its words joined by blanks")
        ->required();
    return [options] { return Run(*options); };
}

} // namespace flowsizer
