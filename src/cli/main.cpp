// flowsizer-cli: the evaluator and the window's logic without a display.
#include "Command.h"
#include "SystemLocale.h"
#include "platform/Version.h"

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

} // namespace

int main(int argc, char* argv[]) {
    flowsizer::UseSystemDecimalSeparators();
    CLI::App cli("Flowsizer's evaluator and main window without a display.", "flowsizer-cli");
    cli.set_version_flag("--version", std::string("flowsizer-cli ") + flowsizer::ProgramVersion());
    // At most one; none is reported below, after an unknown option would have been.
    cli.require_subcommand(0, 1);
    std::vector<std::pair<CLI::App*, flowsizer::CommandRun>> commands;
    for (const flowsizer::Command& command : flowsizer::Commands()) {
        CLI::App* subcommand = cli.add_subcommand(command.name, command.summary);
        commands.emplace_back(subcommand, command.declare(*subcommand));
    }
    try {
        cli.parse(argc, argv);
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
