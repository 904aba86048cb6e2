// Raising the evaluator's errors.
#include "ParseError.h"

namespace flowsizer {

// Throws the evaluator's errors, either with a finished message or with one assembled from a
// pattern and its arguments.
void RaiseParseError(const std::string& Msg) {
    throw EParseError(Msg);
}

void RaiseParseErrorFmt(std::string_view Msg, std::initializer_list<FormatArg> Args) {
    std::string text;
    auto arg = Args.begin();
    for (std::size_t i = 0; i < Msg.size(); ++i) {
        const bool placeholder =
            Msg[i] == '%' && i + 1 < Msg.size() && (Msg[i + 1] == 's' || Msg[i + 1] == 'd');
        // Both letters take the next argument's text. Once the arguments run out, placeholders
        // stay as written; surplus arguments are ignored.
        if (placeholder && arg != Args.end()) {
            text += (arg++)->Text();
            ++i;
        } else {
            text += Msg[i];
        }
    }
    throw EParseError(text);
}

} // namespace flowsizer
