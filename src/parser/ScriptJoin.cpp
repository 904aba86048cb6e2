// Joining terms into a script, with the constant terms added into one.
#include "ScriptJoin.h"

#include "MemUtils.h"
#include "ScriptItems.h"

#include <cmath>
#include <vector>

namespace flowsizer {
namespace {

constexpr std::size_t kConstantTermSize = kTermHeaderSize + kNumberItemSize;
constexpr std::size_t kConstantOffset = kTermHeaderSize + kCodeSize;

// Appends Term to Terms and notes where the nested scripts of its expression items start.
// The items are read from the copy.
void AppendTerm(std::span<const std::uint8_t> term, TByteDynArray& terms,
                std::vector<std::size_t>& nestedItems) {
    // Taken before the append, so that the walk starts at this term and the noted offsets count
    // from the start of all joined terms, as AssembleScript expects.
    const std::size_t base = terms.size();
    AppendBytes(terms, term);
    std::size_t position = base + kTermHeaderSize;
    while (position < terms.size()) {
        const ItemView item = ReadItem(terms, position);
        if (item.Code == icExpression) {
            nestedItems.push_back(item.NestedOffset());
        }
        position = item.End;
    }
    // ReadItem accepts only items that end within the bytes, so the two differ only when the term
    // is shorter than its 12-byte header.
    if (position != terms.size()) {
        RaiseInvalidScript();
    }
}

} // namespace

// The stored Size must be exactly 24, header plus one number item, so a number followed by further
// items does not count. The length test comes first, which keeps the reads from raising on short
// input.
bool IsConstantTerm(std::span<const std::uint8_t> Term) {
    return Term.size() >= kConstantTermSize && ReadInt32(Term, 0) == kConstantTermSize &&
           ReadInt32(Term, kTermHeaderSize) == icNumber;
}

// Gives the number without the term's sign; JoinScripts applies Negative itself.
double ConstantTermValue(std::span<const std::uint8_t> Term) {
    return ReadFloat64(Term, kConstantOffset);
}

TByteDynArray JoinScripts(const TScripts& Terms, std::int32_t TypeIndex, bool FoldConstants) {
    TByteDynArray terms;
    std::vector<std::size_t> nestedItems;
    double sum = 0;
    bool folded = false;
    for (const TByteDynArray& term : Terms) {
        if (FoldConstants && IsConstantTerm(term)) {
            const double value = ConstantTermValue(term);
            sum = ReadInt32(term, kTermNegativeOffset) != 0 ? sum - value : sum + value;
            // Kept apart from the sum, because constants that cancel out, such as 5 and -5, must
            // still leave a term of 0.
            folded = true;
        } else {
            AppendTerm(term, terms, nestedItems);
        }
    }
    if (folded) {
        WriteInteger(terms, static_cast<std::int32_t>(kConstantTermSize));
        // The sign goes into the header and the magnitude into the item: 5 and -8 sum to -3,
        // written as Negative -1 and number 3. NaN is tested separately since it never compares
        // below 0.
        WriteInteger(terms, sum < 0 || std::isnan(sum) ? -1 : 0);
        WriteInteger(terms, TypeIndex);
        WriteNumberItem(terms, std::fabs(sum));
    }
    return AssembleScript(terms, nestedItems);
}

} // namespace flowsizer
