// flowsizer-cli: the evaluator and the window's logic without a display.
#include "Command.h"
#include "ExpressionWords.h"
#include "SystemLocale.h"
#include "platform/Version.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kUsageError = 2;

int UsageError(const std::string& message) {
    std::cerr << "flowsizer-cli: " << message << "\n"
              << "Run \"flowsizer-cli --help\" for usage.\n";
    return kUsageError;
}

// The words after the program's name, in the reverse order the parser takes them; those of a
// command that takes an expression parted from its options.
std::vector<std::string> ParserWords(int argc, char* argv[],
                                     const std::vector<std::pair<CLI::App*, bool>>& commands) {
    std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
    for (const auto& [subcommand, takesExpression] : commands) {
        if (takesExpression && !words.empty() && subcommand->check_name(words.front())) {
            const std::vector<std::string> rest(words.begin() + 1, words.end());
            words.resize(1);
            const std::vector<std::string> parted =
                flowsizer::WithVerbatimExpression(*subcommand, rest);
            words.insert(words.end(), parted.begin(), parted.end());
            break;
        }
    }
    std::reverse(words.begin(), words.end());
    return words;
}

} // namespace

int main(int argc, char* argv[]) {
    flowsizer::UseSystemDecimalSeparators();
    CLI::App cli("Flowsizer's evaluator and main window without a display.", "flowsizer-cli");
    cli.set_version_flag("--version", std::string("flowsizer-cli ") + flowsizer::ProgramVersion());
    // At most one; none is reported below, after an unknown option would have been.
    cli.require_subcommand(0, 1);
    std::vector<std::pair<CLI::App*, flowsizer::CommandRun>> commands;
    std::vector<std::pair<CLI::App*, bool>> takesExpression;
    for (const flowsizer::Command& command : flowsizer::Commands()) {
        CLI::App* subcommand = cli.add_subcommand(command.name, command.summary);
        commands.emplace_back(subcommand, command.declare(*subcommand));
        takesExpression.emplace_back(subcommand, command.takesExpression);
    }
    try {
        cli.parse(ParserWords(argc, argv, takesExpression));
    } catch (const CLI::Success& request) {
        return cli.exit(request); // --help or --version, on standard output
    } catch (const CLI::ParseError& error) {
        return UsageError(error.what());
    }
    for (const auto& [subcommand, run] : commands) {
        if (subcommand->parsed()) {
            return run();
        }
    }
    return UsageError("A command is required");
}
