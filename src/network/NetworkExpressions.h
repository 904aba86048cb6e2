// The expressions of a network's fields, compiled once per text and run on every
// calculation with the decimal separator of the project, whatever the user's is.
#pragma once

#include "parser/MathParser.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace flowsizer {

class NetworkExpressions {
public:
    // The value of `text` read with `decimalSeparator`. Throws the evaluator's error
    // (EParseError or another Exception) for a text it rejects, on every call.
    double Evaluate(std::string_view text, char decimalSeparator);

    // How many texts have been compiled so far; unchanged texts are compiled only once.
    std::size_t Compilations() const { return compilations_; }

private:
    struct Rejected {
        std::string message;
    };
    using Compiled = std::variant<TByteDynArray, Rejected>;

    Compiled& CompiledFor(std::string_view text, char decimalSeparator);

    TMathParser parser_;
    std::unordered_map<std::string, Compiled> scripts_;
    std::size_t compilations_ = 0;
};

} // namespace flowsizer
