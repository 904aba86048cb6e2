// Parting a command's options from the words of its expression.
#include "ExpressionWords.h"

#include "Command.h"

namespace flowsizer {
namespace {

// The option of `command` that `word` names ("--digits", "--digits=7", "-h"), if any.
const CLI::Option* NamedOption(const CLI::App& command, const std::string& word) {
    if (word.size() < 2 || word.front() != '-') {
        return nullptr;
    }
    // "--digits=7" is looked up as "--digits"; without '=' find gives npos and substr keeps the
    // whole word. A single-dash word is looked up uncut, so "-2" belongs to the expression unless
    // the command has such an option.
    const std::string name = word.starts_with("--") ? word.substr(0, word.find('=')) : word;
    return command.get_option_no_throw(name);
}

} // namespace

std::vector<std::string> WithVerbatimExpression(const CLI::App& command,
                                                const std::vector<std::string>& words) {
    std::vector<std::string> options;
    std::vector<std::string> expression;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--") {
            expression.insert(expression.end(), words.begin() + static_cast<long>(i) + 1,
                              words.end());
            break;
        }
        const CLI::Option* option = NamedOption(command, words[i]);
        if (option == nullptr) {
            expression.push_back(words[i]);
            continue;
        }
        options.push_back(words[i]);
        const bool takesValue = option->get_type_size_max() > 0;
        // A value after '=' is already in the word; otherwise the next word is taken along, so
        // that it does not land in the expression.
        if (takesValue && words[i].find('=') == std::string::npos && i + 1 < words.size()) {
            options.push_back(words[++i]);
        }
    }
    if (!expression.empty()) {
        // The "--" keeps CLI11 from reading a leading dash as an option: `-2 + 3 --digits 7`
        // becomes "--digits", "7", "--", "-2 + 3".
        options.push_back("--");
        options.push_back(JoinWords(expression));
    }
    return options;
}

} // namespace flowsizer
