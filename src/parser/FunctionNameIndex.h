// Finding the function whose name a text begins with, looking only at the names that start
// with the text's first character.
#pragma once

#include "ParseTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace flowsizer {

class FunctionNameIndex {
public:
    FunctionNameIndex() = default;
    explicit FunctionNameIndex(const TFunctions& Functions);

    // The position of the first entry, in table order, whose non-empty name S begins with;
    // -1 when there is none.
    std::int32_t Find(std::string_view S) const;
    const std::string& Name(std::int32_t Position) const {
        return names_[static_cast<std::size_t>(Position)];
    }

private:
    std::vector<std::string> names_;
    std::array<std::vector<std::int32_t>, 256> byFirstChar_;
};

// The position of the first function, in table order, whose non-empty name S begins with; the name
// and the blanks after it are taken off S. -1, with S unchanged, when no name matches.
std::int32_t FindFunctionPrefix(const FunctionNameIndex& Names, std::string_view& S);

// Cuts S before every function name outside quoted text (SplitTextWith).
std::vector<std::string_view> SplitText(std::string_view S, const FunctionNameIndex& Names);

} // namespace flowsizer
