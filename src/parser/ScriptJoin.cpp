// Joining terms into a script, with the constant terms added into one.
#include "ScriptJoin.h"

#include "MemUtils.h"
#include "ScriptFormat.h"

#include <cmath>
#include <vector>

namespace flowsizer {
namespace {

constexpr std::size_t kConstantTermSize = kTermHeaderSize + kNumberItemSize;
constexpr std::size_t kConstantOffset = kTermHeaderSize + kCodeSize;

// The size of the item at Position of a term.
std::size_t ItemSize(std::span<const std::uint8_t> term, std::size_t position) {
    switch (ReadInt32(term, position)) {
    case icNumber:
        return kNumberItemSize;
    case icFunction:
        return kFunctionItemSize;
    case icText: {
        const std::int32_t count = ReadInt32(term, position + kCodeSize);
        if (count < 0) {
            RaiseInvalidScript();
        }
        return kTextItemHeaderSize + static_cast<std::size_t>(count);
    }
    case icExpression:
    case icParameters: {
        const std::int32_t size = ReadInt32(term, position + kCodeSize + kScriptSizeOffset);
        if (size < static_cast<std::int32_t>(kScriptHeaderSize)) {
            RaiseInvalidScript();
        }
        return kCodeSize + static_cast<std::size_t>(size);
    }
    default:
        RaiseInvalidScript();
    }
}

// Appends Term to Terms and notes where the nested scripts of its expression items start.
void AppendTerm(std::span<const std::uint8_t> term, TByteDynArray& terms,
                std::vector<std::size_t>& nestedItems) {
    const std::size_t base = terms.size();
    std::size_t position = kTermHeaderSize;
    while (position < term.size()) {
        if (ReadInt32(term, position) == icExpression) {
            nestedItems.push_back(base + position + kCodeSize);
        }
        position += ItemSize(term, position);
    }
    if (position != term.size()) {
        RaiseInvalidScript();
    }
    AppendBytes(terms, term);
}

} // namespace

bool IsConstantTerm(std::span<const std::uint8_t> Term) {
    return Term.size() >= kConstantTermSize && ReadInt32(Term, 0) == kConstantTermSize &&
           ReadInt32(Term, kTermHeaderSize) == icNumber;
}

TByteDynArray JoinScripts(const TScripts& Terms, std::int32_t TypeIndex, bool FoldConstants) {
    TByteDynArray terms;
    std::vector<std::size_t> nestedItems;
    double sum = 0;
    bool folded = false;
    for (const TByteDynArray& term : Terms) {
        if (FoldConstants && IsConstantTerm(term)) {
            const double value = ReadFloat64(term, kConstantOffset);
            sum = ReadInt32(term, kTermNegativeOffset) != 0 ? sum - value : sum + value;
            folded = true;
        } else {
            AppendTerm(term, terms, nestedItems);
        }
    }
    if (folded) {
        WriteInteger(terms, static_cast<std::int32_t>(kConstantTermSize));
        WriteInteger(terms, sum < 0 || std::isnan(sum) ? -1 : 0);
        WriteInteger(terms, TypeIndex);
        WriteNumberItem(terms, std::fabs(sum));
    }
    return AssembleScript(terms, nestedItems);
}

} // namespace flowsizer
