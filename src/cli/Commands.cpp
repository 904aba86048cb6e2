// The table of flowsizer-cli's commands; a new command is one more row.
#include "Command.h"

namespace flowsizer {
namespace {

// Holds the fixed table behind Commands() and the helper that joins words into one text. A row
// that leaves out its last value gets `takesExpression` false, as all but eval and compile do.
constexpr Command kCommands[] = {
    {"eval", "Evaluate an expression as the window's fields do", DeclareEvalCommand, true},
    {"compile", "Print the byte script of an expression", DeclareCompileCommand, true},
    {"form", "Drive the main window without a display", DeclareFormCommand},
    {"fitting", "The loss coefficient of a local resistance", DeclareFittingCommand},
    {"network", "Calculate a network project file", DeclareNetworkCommand},
    {"template", "Write a network project of a building's exhaust channels",
     DeclareTemplateCommand},
    {"chart", "Draw the friction chart for the given air", DeclareChartCommand},
    {"fans", "List the user's fans, or add a project's fan to them", DeclareFansCommand},
};

} // namespace

// The span refers to the static table, so it stays valid for the whole run.
std::span<const Command> Commands() {
    return kCommands;
}

std::string JoinWords(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        // The blank waits until `text` has content: "2*sin" and "0.5" give "2*sin 0.5".
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

} // namespace flowsizer
