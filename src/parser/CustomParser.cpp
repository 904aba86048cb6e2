// The registry of functions and typecasts, token classification and the order check.
#include "CustomParser.h"

#include "ParseError.h"
#include "ParseUtils.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace flowsizer {
namespace {

constexpr std::size_t kMaxNameLength = 255;

char LowerChar(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerChar(x) == LowerChar(y); });
}

template <class Entry>
std::int32_t IndexOfName(const std::vector<Entry>& table, std::string_view name) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (SameTextIgnoringCase(table[i].Name, name)) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

void WriteIndex(std::int32_t* address, std::size_t position) {
    if (address != nullptr) {
        *address = static_cast<std::int32_t>(position);
    }
}

// Longest name first; among equal lengths the entry nearer the start comes first.
template <class Entry, class Add> void SortByNameLength(std::vector<Entry>& table, Add add) {
    std::vector<std::size_t> order(table.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&table](std::size_t a, std::size_t b) {
        return table[a].Name.size() > table[b].Name.size();
    });
    std::vector<Entry> sorted;
    sorted.reserve(table.size());
    for (const std::size_t i : order) {
        WriteIndex(table[i].Address, static_cast<std::size_t>(add(sorted, table[i])));
    }
    table = std::move(sorted);
}

template <class Entry> bool RemoveEntry(std::vector<Entry>& table, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        return false;
    }
    table.erase(table.begin() + index);
    for (std::size_t i = static_cast<std::size_t>(index); i < table.size(); ++i) {
        WriteIndex(table[i].Address, i);
    }
    return true;
}

std::string StoredName(std::string_view name) {
    return LowerText(name.substr(0, std::min(name.size(), kMaxNameLength)));
}

// A quoted token's text: each doubled apostrophe stands for one.
std::string Unquote(std::string_view quoted) {
    std::string text;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        text += quoted[i];
        if (quoted[i] == '\'' && i + 1 < quoted.size() && quoted[i + 1] == '\'') {
            ++i;
        }
    }
    return text.substr(0, kMaxNameLength);
}

[[noreturn]] void RaiseFunctionError(std::string_view message, const TFunction& function) {
    RaiseParseErrorFmt(message, {function.Name});
}

constexpr std::string_view kExpressionExpected = "Function or expression expected";
constexpr std::string_view kRequiresParameters = "Function \"%s\" requires parameters";
constexpr std::string_view kRequiresExpression =
    "Function \"%s\" requires expression before or after itself";
constexpr std::string_view kNoExpression =
    "Function \"%s\" does not require expression before or after itself";
constexpr std::string_view kNoParameters = "Function \"%s\" does not require parameters";

} // namespace

TCustomParser::TCustomParser() : FExceptionMask(FloatExceptionMask()) {
    SetFloatExceptionMask(kAllFloatExceptions);
}

TCustomParser::~TCustomParser() {
    FFunctions.clear();
    FTypes.clear();
    SetFloatExceptionMask(FExceptionMask);
}

void TCustomParser::RegisterFunction(std::int32_t& Index, std::string_view AName,
                                     bool ARequireValue1, bool ARequireValue2, bool AOptimizable,
                                     std::int32_t AParameterCount) {
    ++FFunctionsVersion;
    if (IndexOfFunction(AName) >= 0) {
        Index = -1;
        return;
    }
    Index = static_cast<std::int32_t>(FFunctions.size());
    FFunctions.push_back(
        {&Index, StoredName(AName), ARequireValue1, ARequireValue2, AOptimizable, AParameterCount});
    FSortData[stFunction] = false;
}

bool TCustomParser::UnregisterFunction(std::int32_t Index) {
    ++FFunctionsVersion;
    return RemoveEntry(FFunctions, Index);
}

std::int32_t TCustomParser::IndexOfFunction(std::string_view Name) const {
    return IndexOfName(FFunctions, Name);
}

void TCustomParser::SortFunctions() {
    ++FFunctionsVersion;
    SortByNameLength(FFunctions, AddFunction);
    FSortData[stFunction] = true;
}

void TCustomParser::RegisterType(std::int32_t& Index, std::string_view AName) {
    if (IndexOfType(AName) >= 0) {
        Index = -1;
        return;
    }
    Index = static_cast<std::int32_t>(FTypes.size());
    FTypes.push_back({&Index, StoredName(AName)});
    FSortData[stType] = false;
}

bool TCustomParser::UnregisterType(std::int32_t Index) {
    return RemoveEntry(FTypes, Index);
}

std::int32_t TCustomParser::IndexOfType(std::string_view Name) const {
    return IndexOfName(FTypes, Name);
}

void TCustomParser::SortTypes() {
    SortByNameLength(FTypes, AddType);
    FSortData[stType] = true;
}

bool TCustomParser::DeleteFunction(std::int32_t Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= FFunctions.size()) {
        return false;
    }
    ++FFunctionsVersion;
    FFunctions.erase(FFunctions.begin() + Index);
    return true;
}

bool TCustomParser::DeleteType(std::int32_t Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= FTypes.size()) {
        return false;
    }
    FTypes.erase(FTypes.begin() + Index);
    return true;
}

void TCustomParser::CheckSequence(TSequenceState& State, TItemKind Kind,
                                  const TFunction* Func) const {
    const TFunction& previous = State.Func;
    const bool afterFunction = State.Kind == ikFunction;
    const bool afterValue =
        State.Kind == ikNumber || State.Kind == ikGroup || State.Kind == ikParameters;
    switch (Kind) {
    case ikStart:
        break;
    case ikEnd:
        if (afterFunction && previous.ParameterCount > 0) {
            RaiseFunctionError(kRequiresParameters, previous);
        }
        if (afterFunction && previous.RequireValue2) {
            RaiseFunctionError(kRequiresExpression, previous);
        }
        break;
    case ikNumber:
    case ikGroup:
        if (afterValue) {
            RaiseParseError(std::string(kExpressionExpected));
        }
        if (afterFunction && previous.ParameterCount > 0) {
            RaiseFunctionError(kRequiresParameters, previous);
        }
        if (afterFunction && !previous.RequireValue2) {
            RaiseFunctionError(kNoExpression, previous);
        }
        break;
    case ikFunction:
        if (State.Kind == ikStart && Func->RequireValue1) {
            RaiseParseError(std::string(kExpressionExpected));
        }
        if (afterFunction && previous.ParameterCount > 0) {
            RaiseFunctionError(kRequiresParameters, previous);
        }
        if (afterValue && (Func->ParameterCount > 0 || !Func->RequireValue1)) {
            RaiseFunctionError(kNoExpression, *Func);
        }
        if (afterFunction && previous.RequireValue2 && Func->RequireValue1) {
            RaiseParseError(std::string(kExpressionExpected));
        }
        if (afterFunction && !previous.RequireValue2 && !Func->RequireValue1) {
            RaiseFunctionError(kNoExpression, previous);
        }
        break;
    case ikParameters:
        if (State.Kind == ikStart || afterValue) {
            RaiseParseError(std::string(kExpressionExpected));
        }
        if (afterFunction && previous.ParameterCount == 0) {
            RaiseFunctionError(kNoParameters, previous);
        }
        break;
    }
    State.Kind = Kind;
    if (Kind == ikFunction) {
        State.Func = *Func;
    }
}

TTokenInfo TCustomParser::ClassifyToken(std::string_view Token) const {
    TTokenInfo info;
    const bool enclosed = Token.size() >= 2;
    if (enclosed && Token.front() == FBracket[btStart] && Token.back() == FBracket[btEnd]) {
        info.Kind = tkBracketed;
    } else if (enclosed && Token.front() == '\'' && Token.back() == '\'') {
        info.Kind = tkText;
        info.Text = Unquote(Token.substr(1, Token.size() - 2));
    } else if (const auto number = TryReadNumber(Token)) {
        info.Kind = tkNumber;
        info.Value = *number;
    } else if (IndexOfFunction(Token) >= 0) {
        info.Kind = tkFunction;
    }
    return info;
}

} // namespace flowsizer
