// Compiled expressions kept by text and separator.
#include "NetworkExpressions.h"

#include "platform/DecimalSeparators.h"
#include "platform/Errors.h"

namespace flowsizer {

NetworkExpressions::Compiled& NetworkExpressions::CompiledFor(std::string_view text,
                                                              char decimalSeparator) {
    std::string key;
    key.reserve(text.size() + 1);
    // The separator is exactly one character at the front, so "1,5" read with ',' and with '.'
    // gets two entries that cannot collide.
    key.push_back(decimalSeparator);
    key.append(text);
    if (const auto found = scripts_.find(key); found != scripts_.end()) {
        return found->second;
    }
    ++compilations_;
    Compiled compiled = Rejected{};
    try {
        const UserDecimalSeparatorScope separator(decimalSeparator);
        TByteDynArray script;
        parser_.StringToScript(text, script);
        compiled = std::move(script);
    } catch (const Exception& error) {
        // A rejected text is stored with its message too, so Evaluate can throw again on later
        // calls without another compilation.
        compiled = Rejected{error.Message()};
    }
    return scripts_.emplace(std::move(key), std::move(compiled)).first->second;
}

double NetworkExpressions::Evaluate(std::string_view text, char decimalSeparator) {
    Compiled& compiled = CompiledFor(text, decimalSeparator);
    if (const auto* rejected = std::get_if<Rejected>(&compiled)) {
        throw Exception(rejected->message);
    }
    // The scope opened in CompiledFor ended when that method returned, so the separator is set
    // again for the run.
    const UserDecimalSeparatorScope separator(decimalSeparator);
    return parser_.ExecuteScript(std::get<TByteDynArray>(compiled));
}

} // namespace flowsizer
