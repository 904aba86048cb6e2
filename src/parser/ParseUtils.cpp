// Text routines, list operations and the factorial.
#include "ParseUtils.h"

#include "ParseError.h"
#include "platform/Errors.h"

#include <algorithm>

namespace flowsizer {
namespace {

// Cuts expression text into pieces and keeps the lists used with it. The scanning routines take
// prefixes off a view that the caller passes by reference, so successive calls work through the
// same text. Splitting and trimming return views into the caller's text, which must outlive them,
// while bracket replacement rewrites its string. The list routines append an entry and return its
// index, except for the one that deletes.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::int32_t LastPosition(std::size_t size) {
    return static_cast<std::int32_t>(size) - 1;
}

} // namespace

std::string_view TrimText(std::string_view S) {
    while (!S.empty() && IsBlank(S.front())) {
        S.remove_prefix(1);
    }
    while (!S.empty() && IsBlank(S.back())) {
        S.remove_suffix(1);
    }
    return S;
}

std::string LowerText(std::string_view S) {
    std::string lower(S);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// S is changed only on a match with Remove set. An empty Prefix matches every text.
bool StartsWithText(std::string_view Prefix, std::string_view& S, bool Remove) {
    // The first character alone rules out most names, without a call to compare memory.
    const bool firstDiffers = !Prefix.empty() && (S.empty() || S.front() != Prefix.front());
    if (firstDiffers || !S.starts_with(Prefix)) {
        return false;
    }
    if (Remove) {
        S.remove_prefix(Prefix.size());
        while (!S.empty() && IsBlank(S.front())) {
            S.remove_prefix(1);
        }
    }
    return true;
}

// Each minus flips the result, and blanks after a sign go with it: "- -5" becomes "5" and gives
// false. A blank before the first sign stops the scan at once, so S should arrive trimmed.
bool ExtractSign(std::string_view& S) {
    bool negative = false;
    for (;;) {
        if (StartsWithText(SignChars[0], S, true)) {
            negative = !negative;
        } else if (!StartsWithText(SignChars[1], S, true)) {
            return negative;
        }
    }
}

void SkipSeparators(std::string_view& S) {
    while (StartsWithText(",", S, true) || StartsWithText(";", S, true)) {
    }
}

// Longer texts come first so that a delimiter is not hidden by a shorter one that begins it, as
// "<" would hide "<=".
void SortByLength(std::vector<std::string_view>& List) {
    std::stable_sort(List.begin(), List.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
}

TLocks FindQuoteLocks(std::string_view S) {
    TLocks locks;
    // Positions start at 1, so 0 can mean that no quote is open.
    std::int32_t open = 0;
    for (std::size_t i = 0; i < S.size(); ++i) {
        if (S[i] != '\'') {
            continue;
        }
        const auto position = static_cast<std::int32_t>(i + 1);
        if (open == 0) {
            open = position;
        } else {
            // The lock includes both apostrophes: "a'b'c" gives 2 to 4. A last apostrophe without
            // a partner yields no lock, which leaves the text after it open to splitting.
            locks.push_back({open, position});
            open = 0;
        }
    }
    return locks;
}

bool InLocks(std::int32_t Position, const TLocks& Locks) {
    return std::any_of(Locks.begin(), Locks.end(), [Position](const TLock& lock) {
        return lock.StartIndex <= Position && Position <= lock.EndIndex;
    });
}

std::vector<std::string_view>
SplitText(std::string_view S, std::span<const std::string_view> Delimiters, bool SortDelimiters) {
    // Without delimiters the result is empty, not the whole text as one piece.
    if (Delimiters.empty()) {
        return {};
    }
    // Sorting works on a copy, so the caller's list keeps its order.
    std::vector<std::string_view> delimiters(Delimiters.begin(), Delimiters.end());
    if (SortDelimiters) {
        SortByLength(delimiters);
    }
    // A delimiter stays at the head of the piece it starts: "a+b-c" cut at the signs gives "a",
    // "+b" and "-c".
    return SplitTextWith(S, [&delimiters](std::string_view rest) -> std::size_t {
        for (const std::string_view delimiter : delimiters) {
            if (!delimiter.empty() && rest.starts_with(delimiter)) {
                return delimiter.size();
            }
        }
        return 0;
    });
}

// One pass from left to right: the text before a pair holds no bracket of this kind (a closing
// one would have raised), so after a replacement the scan goes on behind it instead of
// starting again at the first character.
void ProcessBrackets(std::string& S, TBracket Bracket, const BracketCallback& Callback) {
    if (!Callback || S.find_first_of(std::string_view(Bracket.data(), Bracket.size())) == S.npos) {
        return;
    }
    // The finished text collects here, and copied is the first index of S not yet transferred. S
    // itself stays intact during the scan, because inner views it; an exception from Callback
    // therefore leaves it unchanged.
    std::string done;
    std::size_t copied = 0;
    std::size_t openCount = 0;
    std::size_t firstOpen = 0;
    const auto fail = [&]() {
        done.append(S, copied);
        S = std::move(done);
        RaiseParseError("Bracket character expected");
    };
    for (std::size_t i = 0; i < S.size(); ++i) {
        if (S[i] == Bracket[btStart]) {
            // Only the outermost opening bracket is remembered. In "a(b(c))d" the count returns to
            // 0 at the second closing bracket, and Callback receives "b(c)" with its inner pair
            // untouched.
            if (openCount++ == 0) {
                firstOpen = i;
            }
        } else if (S[i] == Bracket[btEnd]) {
            if (openCount == 0) {
                fail();
            }
            if (--openCount == 0) {
                done.append(S, copied, firstOpen - copied);
                // Positions count in the new text. If "X" replaces each pair of "(a)+(b)", the
                // second pair is reported at 3 and 5, although it began at position 5 of S.
                const auto openPos = static_cast<std::int32_t>(done.size() + 1);
                const auto closePos = openPos + static_cast<std::int32_t>(i - firstOpen);
                const std::string_view inner(S.data() + firstOpen + 1, i - firstOpen - 1);
                done += Callback(inner, openPos, closePos);
                copied = i + 1;
            }
        }
    }
    if (openCount != 0) {
        fail();
    }
    done.append(S, copied);
    S = std::move(done);
}

std::int64_t Factorial(std::int16_t N) {
    std::int64_t product = 1;
    // The 64-bit counter can pass the largest N without wrapping. The product fits up to N = 20;
    // 21 raises the error.
    for (std::int64_t k = 2; k <= N; ++k) {
        if (__builtin_mul_overflow(product, k, &product)) {
            throw EIntOverflow();
        }
    }
    return product;
}

std::int32_t AddString(std::vector<std::string>& List, std::string S) {
    List.push_back(std::move(S));
    return LastPosition(List.size());
}

bool DeleteString(std::vector<std::string>& List, std::int32_t Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= List.size()) {
        return false;
    }
    // Later entries move down by one, so indexes above Index that were handed out earlier no
    // longer fit.
    List.erase(List.begin() + Index);
    return true;
}

std::int32_t AddScript(TScripts& Scripts, TByteDynArray Script) {
    Scripts.push_back(std::move(Script));
    return LastPosition(Scripts.size());
}

std::int32_t AddFunction(TFunctions& List, const TFunction& F) {
    List.push_back(F);
    return LastPosition(List.size());
}

std::int32_t AddType(TTypes& List, const TType& T) {
    List.push_back(T);
    return LastPosition(List.size());
}

// The text of a numeric parameter stays empty.
std::int32_t AddParameter(TParameters& Params, std::int32_t TypeIndex, double Value) {
    TParameter& parameter = Params.emplace_back();
    parameter.TypeIndex = TypeIndex;
    parameter.Value = Value;
    return LastPosition(Params.size());
}

std::int32_t AddTextParameter(TParameters& Params, std::int32_t TypeIndex, std::string_view S) {
    Params.push_back({TypeIndex, 0, std::string(S)});
    return LastPosition(Params.size());
}

} // namespace flowsizer
