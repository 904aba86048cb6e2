// flowsizer-cli: the evaluator and the window's logic without a display.
#include "EvaluatorCommands.h"
#include "FittingCommand.h"
#include "FormCommand.h"
#include "NetworkCommand.h"
#include "SystemLocale.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Command {
    std::string_view name;
    int (*run)(const std::vector<std::string>& args);
};

constexpr Command kCommands[] = {
    {"eval", flowsizer::RunEvalCommand},
    {"compile", flowsizer::RunCompileCommand},
    {"form", flowsizer::RunFormCommand},
    {"fitting", flowsizer::RunFittingCommand},
    {"network", flowsizer::RunNetworkCommand},
};

} // namespace

int main(int argc, char* argv[]) {
    flowsizer::UseSystemDecimalSeparators();
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (!words.empty()) {
        for (const Command& command : kCommands) {
            if (words.front() == command.name) {
                return command.run({words.begin() + 1, words.end()});
            }
        }
    }
    std::cerr << "usage: flowsizer-cli eval|compile|form|fitting|network ...\n";
    return 2;
}
