// The text routines with which the compiler cuts an expression apart, list operations and
// the factorial.
#pragma once

#include "ParseTypes.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace flowsizer {

// S without the characters of code 32 or less at both ends.
std::string_view TrimText(std::string_view S);
// S with the ASCII letters turned to lower case; other bytes stay as they are.
std::string LowerText(std::string_view S);

// True when S begins with Prefix (letter case significant). If so and Remove is set, the
// prefix and then every leading character of code 32 or less are taken off S.
bool StartsWithText(std::string_view Prefix, std::string_view& S, bool Remove);
// Strips the leading signs of S; true when they make it negative («-+5» -> "5", true).
bool ExtractSign(std::string_view& S);
// Strips leading "," and ";" until S begins with neither.
void SkipSeparators(std::string_view& S);

// Orders texts longest first; texts of equal length keep their order.
void SortByLength(std::vector<std::string_view>& List);

// Pairs the apostrophes of S from left to right, one lock per pair.
TLocks FindQuoteLocks(std::string_view S);
bool InLocks(std::int32_t Position, const TLocks& Locks);

// Cuts S before every delimiter outside quoted text. DelimiterAt receives the rest of S from
// a position and returns the length of the delimiter found there, or 0. The walk continues
// after a matched delimiter. The trimmed, non-empty pieces view S.
template <class DelimiterAt>
std::vector<std::string_view> SplitTextWith(std::string_view S, DelimiterAt&& delimiterAt) {
    std::vector<std::string_view> parts;
    const auto addPiece = [&](std::size_t from, std::size_t to) {
        const std::string_view piece = TrimText(S.substr(from, to - from));
        if (!piece.empty()) {
            parts.push_back(piece);
        }
    };
    const TLocks locks = FindQuoteLocks(S);
    std::size_t lock = 0;
    std::size_t pieceStart = 0;
    std::size_t i = 0;
    while (i < S.size()) {
        const auto position = static_cast<std::int32_t>(i + 1);
        while (lock < locks.size() && locks[lock].EndIndex < position) {
            ++lock;
        }
        if (lock < locks.size() && locks[lock].StartIndex <= position) {
            ++i;
            continue;
        }
        const std::size_t length = delimiterAt(S.substr(i));
        if (length == 0) {
            ++i;
            continue;
        }
        addPiece(pieceStart, i);
        pieceStart = i;
        i += length;
    }
    addPiece(pieceStart, S.size());
    return parts;
}

// SplitTextWith on a list of delimiters, tried in list order (longest first when
// SortDelimiters is set). An empty delimiter never matches.
std::vector<std::string_view>
SplitText(std::string_view S, std::span<const std::string_view> Delimiters, bool SortDelimiters);

// Returns the text that replaces a bracket pair; OpenPos and ClosePos are the 1-based
// positions of the pair in the text as it stands with the earlier pairs replaced.
using BracketCallback =
    std::function<std::string(std::string_view Inner, std::int32_t OpenPos, std::int32_t ClosePos)>;

// Replaces the outermost bracket pairs of S from left to right by what Callback returns for
// them. Unbalanced brackets raise "Bracket character expected", S then holding the pairs
// replaced so far. Nothing happens when Callback is empty.
void ProcessBrackets(std::string& S, TBracket Bracket, const BracketCallback& Callback);

// 1 x 2 x ... x N in signed 64-bit arithmetic, 1 when N <= 0; overflow raises EIntOverflow.
std::int64_t Factorial(std::int16_t N);

std::int32_t AddString(std::vector<std::string>& List, std::string S);
bool DeleteString(std::vector<std::string>& List, std::int32_t Index);
std::int32_t AddScript(TScripts& Scripts, TByteDynArray Script);
std::int32_t AddFunction(TFunctions& List, const TFunction& F);
std::int32_t AddType(TTypes& List, const TType& T);
std::int32_t AddParameter(TParameters& Params, std::int32_t TypeIndex, double Value);
std::int32_t AddTextParameter(TParameters& Params, std::int32_t TypeIndex, std::string_view S);

} // namespace flowsizer
