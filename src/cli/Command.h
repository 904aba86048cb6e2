// The commands of flowsizer-cli: each one declares its options on its own subcommand.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace flowsizer {

// What a command does once its words are parsed; returns the exit status.
using CommandRun = std::function<int()>;

struct Command {
    const char* name;
    const char* summary;
    // Declares the options and arguments on `command` and returns what runs with them.
    CommandRun (*declare)(CLI::App& command);
    // Every word that is not one of its options belongs to its expression, verbatim.
    bool takesExpression = false;
};

// Every command, in the order the help lists them.
std::span<const Command> Commands();

// The words of a command line as one text, joined by blanks.
std::string JoinWords(const std::vector<std::string>& words);

// One per file, each named after its command.
CommandRun DeclareEvalCommand(CLI::App& command);
CommandRun DeclareCompileCommand(CLI::App& command);
CommandRun DeclareFormCommand(CLI::App& command);
CommandRun DeclareFittingCommand(CLI::App& command);
CommandRun DeclareNetworkCommand(CLI::App& command);
CommandRun DeclareTemplateCommand(CLI::App& command);
CommandRun DeclareChartCommand(CLI::App& command);
CommandRun DeclareFansCommand(CLI::App& command);

} // namespace flowsizer
