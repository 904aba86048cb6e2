// The function names grouped by their first character.
#include "FunctionNameIndex.h"

#include "ParseUtils.h"

namespace flowsizer {

FunctionNameIndex::FunctionNameIndex(const TFunctions& Functions) {
    names_.reserve(Functions.size());
    for (const TFunction& function : Functions) {
        if (!function.Name.empty()) {
            const auto first = static_cast<unsigned char>(function.Name.front());
            byFirstChar_[first].push_back(static_cast<std::int32_t>(names_.size()));
        }
        names_.push_back(function.Name);
    }
}

std::int32_t FunctionNameIndex::Find(std::string_view S) const {
    if (S.empty()) {
        return -1;
    }
    for (const std::int32_t position : byFirstChar_[static_cast<unsigned char>(S.front())]) {
        if (S.starts_with(Name(position))) {
            return position;
        }
    }
    return -1;
}

std::int32_t FindFunctionPrefix(const FunctionNameIndex& Names, std::string_view& S) {
    const std::int32_t position = Names.Find(S);
    if (position >= 0) {
        StartsWithText(Names.Name(position), S, true);
    }
    return position;
}

std::vector<std::string_view> SplitText(std::string_view S, const FunctionNameIndex& Names) {
    return SplitTextWith(S, [&Names](std::string_view rest) -> std::size_t {
        const std::int32_t position = Names.Find(rest);
        return position < 0 ? 0 : Names.Name(position).size();
    });
}

} // namespace flowsizer
