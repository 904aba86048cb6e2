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
    std::vector<std::string> words;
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
    const std::string expression = JoinWords(options.words);
    try {
        TMathParser parser;
        parser.StringToScript(expression);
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
    command.add_option("expression", options->words, "The expression, its words joined by blanks")
        ->required();
    command.positionals_at_end();
    return [options] { return Run(*options); };
}

} // namespace flowsizer
